/*
 * Rebuilds the calculator window with plain Qt widgets, from dialog and menu templates, and runs
 * the full calculation on every accepted change of a field. The constructor creates the controls,
 * fills in the start-up data and ends in ApplyLanguage, which triggers the first Recalculate. From
 * then on a text change goes through OnFieldChanged to Recalculate, which reads the fields, stores
 * the curves in m_chart, fills labels and lists, and finishes with ShowResultControls and Redraw.
 * The chart surface holds a reference to m_chart, so it must be updated before the redraw.
 * Controls are found by id and cast without a check, so the template's ids and kinds must match
 * their use.
 */
#include "ProfileWindowCopy.h"

#include "ProfileIds.h"
#include "ProfileResources.h"

#include "CalculateProfiles.h"
#include "ComputeChartPoints.h"
#include "DescribeResults.h"
#include "DoorForm.h"
#include "DriveCatalogue.h"
#include "NumberText.h"
#include "UiTexts.h"
#include "UserLocale.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <clocale>

namespace
{
constexpr QColor kMaximumColour(255, 0, 0);
constexpr QColor kEn953Colour(0, 100, 50);
constexpr QColor kDesignatedColour(0, 0, 255);

// Index 0 to 2 means EN 953, maximum, designated in all four tables. The colours in the
// constructor and the curves in Recalculate follow the same order, so a change here must be made
// there too.
constexpr int kTimeLabels[] = {IDC_TIME_LABEL_EN953, IDC_TIME_LABEL_MAXIMUM,
                               IDC_TIME_LABEL_DESIGNATED};
constexpr int kSpeedLabels[] = {IDC_SPEED_LABEL_EN953, IDC_SPEED_LABEL_MAXIMUM,
                                IDC_SPEED_LABEL_DESIGNATED};
constexpr int kNumberLabels[] = {IDC_NUMBER_EN953, IDC_NUMBER_MAXIMUM, IDC_NUMBER_DESIGNATED};
constexpr int kLegends[] = {IDC_LEGEND_EN953, IDC_LEGEND_MAXIMUM, IDC_LEGEND_DESIGNATED};

// Decides which statics AddControl builds as CPaintedLabel instead of QLabel. Label() casts to
// CPaintedLabel unchecked, so an id used with it has to be covered here. The tables become plain
// pointers in the loop, hence the explicit length of 3.
bool PaintsItsOwnText(int nID)
{
    for (const auto& ids : {kTimeLabels, kSpeedLabels, kNumberLabels, kLegends})
        if (std::find(ids, ids + 3, nID) != ids + 3)
            return true;
    return nID == IDC_CANNOT_MOVE || nID == IDC_SAFETY_EDGE;
}

// Dialog units to client pixels with base units of 6 x 13 pixels, halves rounded up, each
// edge by itself, as the toolkit maps them.
int UnitsToX(int nUnits)
{
    // Adding half the divisor before the integer division rounds halves up: 5 units are 7.5
    // pixels, (30 + 2) / 4 = 8.
    return (nUnits * 6 + 2) / 4;
}
int UnitsToY(int nUnits)
{
    // Likewise 4 units are 6.5 pixels, (52 + 4) / 8 = 7.
    return (nUnits * 13 + 4) / 8;
}

QRect PixelRect(const DialogItemTemplate& item)
{
    const int left = UnitsToX(item.x);
    const int top = UnitsToY(item.y);
    // The size is the difference of two rounded edges, not a rounded size, so neighbours that
    // share an edge in units share it in pixels. With x = 1 and cx = 1 the edges are 2 and 3,
    // giving a width of 1, whereas UnitsToX(1) alone would give 2.
    return QRect(left, top, UnitsToX(item.x + item.cx) - left, UnitsToY(item.y + item.cy) - top);
}

// The toolkit's stand-in for the dialog font, "MS Sans Serif" 8 pt: 11 pixels to the em,
// drawn at ten elevenths of it; the labels' default font is the same.
QFont DialogFont()
{
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(10);
    return font;
}

// The warnings' font: bold with a cell 18 pixels high, narrowed by the toolkit's factor.
QFont WarningFont()
{
    QFont font = DialogFont();
    font.setBold(true);
    // Measured at 100 pixels, where rounding hardly matters, to get the ratio of cell height to
    // em. If ascent and descent came to 115, the size would be 1800 / 115 = 15.65, rounded to 16.
    font.setPixelSize(100);
    const QFontMetricsF metrics(font);
    font.setPixelSize(qRound(18 * 100 / (metrics.ascent() + metrics.descent())));
    font.setStretch(91);
    return font;
}

// Solid, 2 pixels wide, with round ends and joins, as the toolkit draws wide lines.
QPen ChartPen(QColor colour)
{
    return QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

Qt::Alignment AlignmentOf(DWORD style)
{
    // The type is a number in the low bits, not a set of flags, so it is masked out and compared
    // whole; SS_CENTERIMAGE is a separate flag. Types other than centre and right count as left.
    const DWORD type = style & SS_TYPEMASK;
    const Qt::Alignment vertical = (style & SS_CENTERIMAGE) != 0 ? Qt::AlignVCenter : Qt::AlignTop;
    if (type == SS_CENTER)
        return Qt::AlignHCenter | vertical;
    if (type == SS_RIGHT)
        return Qt::AlignRight | vertical;
    return Qt::AlignLeft | vertical;
}
} // namespace

// The window's client area: the chart is drawn straight onto it in client pixels.
class CChartSurface final : public QWidget
{
public:
    // Keeps a reference, not a copy: new curves need no setter, but the ChartPoints object must
    // outlive this widget and stay in place.
    CChartSurface(const ChartPoints& chart, QWidget* parent) : QWidget(parent), m_chart(chart)
    {
        // Qt then fills the background before each paintEvent, which erases the previous curves.
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Without a valid result only the background remains, with no axes either.
        if (!m_chart.valid)
            return;
        QPainter painter(this);
        painter.setPen(ChartPen(Qt::black));
        // Both axes cross at pixel (355, 280), the origin of the curves. Each polyline draws the
        // shaft to its tip, then runs over the two corners of the arrow head and back to the tip.
        const QPoint vertical[] = {{355, 290}, {355, 30}, {353, 37}, {357, 37}, {355, 30}};
        const QPoint horizontal[] = {{345, 280}, {665, 280}, {658, 278}, {658, 282}, {665, 280}};
        painter.drawPolyline(vertical, 5);
        painter.drawPolyline(horizontal, 5);
        // Drawing order matters where curves overlap: the designated one comes last and lies on
        // top.
        const std::pair<const ChartCurve&, QColor> curves[] = {
            {m_chart.en953, kEn953Colour},
            {m_chart.maximum, kMaximumColour},
            {m_chart.designated, kDesignatedColour}};
        for (const auto& [c, colour] : curves)
        {
            painter.setPen(ChartPen(colour));
            // Pixel y grows downwards, so heights are subtracted: a point with x1 = 40 and y1 =
            // 100 lands on (395, 180).
            const QPoint line[] = {{355, 280},
                                   {355 + c.x1, 280 - c.y1},
                                   {355 + c.x2, 280 - c.y2},
                                   {355 + c.x3, 280 - c.y3}};
            painter.drawPolyline(line, 4);
        }
    }

private:
    const ChartPoints& m_chart;
};

// A label that paints its text in its own colour and font, line by line, each line centred in
// the height of a font line, optionally turned by 90 degrees clockwise.
class CPaintedLabel final : public QWidget
{
public:
    CPaintedLabel(const QString& text, Qt::Alignment alignment, QWidget* parent)
        : QWidget(parent), m_strText(text), m_alignment(alignment)
    {
    }

    void SetText(const QString& text)
    {
        m_strText = text;
        // update() only queues a paint, so several setter calls in a row end in one paint with the
        // final state.
        update();
    }
    void SetColour(QColor colour)
    {
        m_colour = colour;
        update();
    }
    void SetTurned(bool bTurned)
    {
        m_bTurned = bTurned;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window));
        // Empty lines are dropped and take no height; an empty text leaves just the filled
        // background.
        const QStringList lines = m_strText.split(u'\n', Qt::SkipEmptyParts);
        const QFontMetrics metrics(font());
        int w = 0;
        for (const QString& line : lines)
            w = std::max(w, metrics.horizontalAdvance(line));
        const int h = metrics.height();
        const QSize block(w, h * static_cast<int>(lines.size()));
        // Turning swaps the sides: a block of 40 x 12 takes up 12 x 40 on the label.
        const QSize shown = m_bTurned ? block.transposed() : block;
        // Placed by the alignment; a block larger than the label is cut at the right and
        // bottom, never at the left or top.
        const int freeX = std::max(0, width() - shown.width());
        const int freeY = std::max(0, height() - shown.height());
        const int x = (m_alignment & Qt::AlignHCenter) ? freeX / 2
                      : (m_alignment & Qt::AlignRight) ? freeX
                                                       : 0;
        const int y = (m_alignment & Qt::AlignVCenter) ? freeY / 2 : 0;
        painter.setPen(m_colour);
        painter.translate(x, y);
        if (m_bTurned)
        {
            // Rotating clockwise about the origin swings the block to the left of it, so it is
            // first moved right by its shown width. For a 40 x 12 block the local corner (0, 12)
            // turns to (-12, 0), and the shift by 12 brings it back to 0.
            painter.translate(shown.width(), 0);
            painter.rotate(90);
        }
        // The block is already placed; this aligns shorter lines within the width of the longest
        // one. Being applied after the rotation, it works along the text direction for turned
        // labels too.
        const Qt::Alignment across = m_alignment & Qt::AlignHorizontal_Mask;
        for (int i = 0; i < lines.size(); ++i)
            painter.drawText(QRect(0, i * h, w, h), across | Qt::AlignVCenter, lines[i]);
    }

private:
    QString m_strText;
    Qt::Alignment m_alignment;
    QColor m_colour = Qt::black;
    bool m_bTurned = false;
};

// The order of the steps counts: the surface is the parent of the controls, the controls must
// exist before they are looked up by id, and the first calculation needs all fields filled and a
// drive button checked.
CProfileWindowCopy::CProfileWindowCopy(CopyRedraw redraw) : m_redraw(redraw)
{
    const DialogTemplate& t = kProfileDialogTemplate;
    setWindowTitle(QString::fromUtf8(t.caption));
    setFont(DialogFont());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window takes exactly the size of its contents, menu bar plus surface, and cannot be
    // resized, so the fixed pixel positions of the chart hold.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* menuBar = new QMenuBar(this);
    for (const MenuItemTemplate& item : kProfileMenuTemplate.items)
    {
        // Any menu item other than the German one switches to English.
        const UiLanguage language =
            item.id == ID_LANGUAGE_GERMAN ? UiLanguage::German : UiLanguage::English;
        connect(menuBar->addAction(QString::fromUtf8(item.text)), &QAction::triggered, this,
                [this, language] { ApplyLanguage(language); });
    }
    // As the layout's menu bar it sits above the surface instead of covering it, so control
    // positions count from the surface's top left corner.
    layout->setMenuBar(menuBar);
    m_pSurface = new CChartSurface(m_chart, this);
    m_pSurface->setFixedSize(UnitsToX(t.cx), UnitsToY(t.cy));
    layout->addWidget(m_pSurface);
    for (const DialogItemTemplate& item : t.items)
        AddControl(item);

    // The window's start-up: default door data, label styles, VLM-1, a horizontal door with
    // one leaf, the language of the user's locale.
    const std::pair<int, const char*> defaults[] = {
        {IDC_PINION_DIAMETER, "51"},  {IDC_LEAF_MASS, "80"},       {IDC_SECOND_LEAF_MASS, "80"},
        {IDC_ROLLING_FRICTION, "10"}, {IDC_STATIC_FRICTION, "10"}, {IDC_TRAVEL, "500"},
        {IDC_DESIGNATED_TIME, "3"},   {IDC_MAX_TORQUE, "6"},
    };
    for (const auto& [id, text] : defaults)
    {
        // Set before the signal is connected; otherwise each default would start a calculation
        // while later fields are still empty.
        Edit(id)->setText(text);
        // Gives OnFieldChanged a text to return to if the very first keystroke in the field is
        // rejected.
        m_acceptedTexts[id] = text;
        // The id is copied into the lambda by name because a structured binding cannot be captured
        // directly before C++20, and a reference would dangle once the constructor returns.
        connect(Edit(id), &QLineEdit::textChanged, this, [this, id = id] { OnFieldChanged(id); });
    }
    const QColor colours[] = {kEn953Colour, kMaximumColour, kDesignatedColour};
    for (int i = 0; i < 3; ++i)
    {
        for (const int* ids : {kTimeLabels, kSpeedLabels, kNumberLabels, kLegends})
            Label(ids[i])->SetColour(colours[i]);
        Label(kTimeLabels[i])->SetTurned(true);
        QFont bold = DialogFont();
        bold.setBold(true);
        Label(kNumberLabels[i])->setFont(bold);
    }
    Label(IDC_CANNOT_MOVE)->setFont(WarningFont());
    Label(IDC_CANNOT_MOVE)->SetColour(QColor(100, 100, 100));
    Label(IDC_SAFETY_EDGE)->setFont(WarningFont());
    Label(IDC_SAFETY_EDGE)->SetColour(QColor(255, 102, 0));
    // One button of each of three groups: drive, door direction and leaves. They can be checked
    // together only because AddControl turns auto-exclusion off.
    for (const int id : {IDC_VLM1, IDC_HORIZONTAL, IDC_SINGLE_LEAF})
        static_cast<QRadioButton*>(Control(id))->setChecked(true);
    // A disabled radio button keeps its check, so Recalculate still reads the door as horizontal.
    Control(IDC_HORIZONTAL)->setEnabled(false);
    Control(IDC_VERTICAL)->setEnabled(false);
    // Hiding the second mass field also affects the calculation, since Recalculate passes its
    // hidden state on to the form.
    for (const int id : {IDC_FIRST_LEAF_CAPTION, IDC_SECOND_LEAF_CAPTION, IDC_SECOND_LEAF_MASS,
                         IDC_SECOND_LEAF_UNIT})
        Control(id)->hide();
    // Must stay last: ApplyLanguage runs the first Recalculate, which reads every field and fills
    // every result control.
    ApplyLanguage(IsGermanLocaleName(std::setlocale(LC_ALL, "")) ? UiLanguage::German
                                                                 : UiLanguage::English);
}

// Creates one control on the surface and enters it in the lists Redraw uses. Every control kind
// needs its own case, because the widget is used after the switch without a null check.
void CProfileWindowCopy::AddControl(const DialogItemTemplate& item)
{
    const QString text = QString::fromUtf8(item.text != nullptr ? item.text : "");
    QWidget* widget = nullptr;
    switch (item.kind)
    {
    case ControlClass::Button:
        // Button types are also numbers under a mask, so they are compared whole.
        if ((item.style & BS_TYPEMASK) == BS_GROUPBOX)
        {
            widget = new QGroupBox(text, m_pSurface);
            widget->lower(); // group boxes lie beneath the controls they frame
        }
        else if ((item.style & BS_TYPEMASK) == BS_RADIOBUTTON)
        {
            auto* radio = new QRadioButton(text, m_pSurface);
            // All radio buttons share the surface as parent, and Qt would treat them as a single
            // exclusive set: checking the horizontal door would uncheck the drive.
            radio->setAutoExclusive(false);
            widget = radio;
        }
        else
        {
            auto* push = new QPushButton(text, m_pSurface);
            push->setDefault((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
            widget = push;
        }
        break;
    case ControlClass::Edit:
    {
        auto* edit = new QLineEdit(text, m_pSurface);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The torque takes 3 characters and the others 5, except second leaf mass and static
        // friction, which keep Qt's far larger default limit.
        if (item.id == IDC_MAX_TORQUE)
            edit->setMaxLength(3);
        else if (item.id != IDC_SECOND_LEAF_MASS && item.id != IDC_STATIC_FRICTION)
            edit->setMaxLength(5);
        widget = edit;
        break;
    }
    case ControlClass::ListBox:
    {
        auto* list = new QListWidget(m_pSurface);
        list->setSelectionMode(QAbstractItemView::NoSelection);
        list->setFrameShape(QFrame::Box);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Lets the view measure one row and use its size for all of them, which saves time as the
        // lists are refilled on each recalculation.
        list->setUniformItemSizes(true);
        widget = list;
        break;
    }
    case ControlClass::Static:
        // This split fixes the later casts: ids accepted here go through Label(), while the
        // captions set in ApplyLanguage and Recalculate are cast to QLabel.
        if (PaintsItsOwnText(item.id))
        {
            widget = new CPaintedLabel(text, AlignmentOf(item.style), m_pSurface);
        }
        else
        {
            auto* label = new QLabel(text, m_pSurface);
            // Switches off Qt's detection of rich text, so characters that look like markup appear
            // as they are.
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(AlignmentOf(item.style));
            label->setWordWrap((item.style & SS_TYPEMASK) != SS_LEFTNOWORDWRAP);
            widget = label;
        }
        m_statics.push_back(widget);
        break;
    }
    // Every control lands in exactly one list: Redraw marks the statics for repainting and leaves
    // the area of the others, group boxes included, out of the surface's region.
    if (item.kind != ControlClass::Static)
        m_selfPainting.push_back(widget);
    // Opaque, as the toolkit's controls are: a control's own repaint (the caret, a new text)
    // never repaints the surface beneath it.
    widget->setAutoFillBackground(true);
    widget->setGeometry(PixelRect(item));
    // IDC_STATIC gets no entry, so items carrying it cannot be looked up by id; they are still
    // redrawn through the lists above.
    if (item.id != IDC_STATIC)
        m_controls[item.id] = widget;
}

// Sets the fixed texts itself and leaves those that depend on the results to Recalculate. Each id
// listed must exist in the template with a matching control class, as no lookup is checked.
void CProfileWindowCopy::ApplyLanguage(UiLanguage language)
{
    const UiTexts& t = TextsFor(language);
    setWindowTitle(QString::fromUtf8(t.windowTitle));
    const std::pair<int, const char*> buttons[] = {
        {IDC_HORIZONTAL, t.horizontalDoor},
        {IDC_VERTICAL, t.verticalDoor},
        {IDC_PKS1, t.pks1},
        {IDC_PKS2, t.pks2},
        {IDC_PKS3, t.pks3},
        {IDC_SINGLE_LEAF, t.singleLeaf},
        {IDC_OPPOSING_LEAVES, t.opposingLeaves},
        {IDC_TELESCOPIC, t.telescopicDoor},
        {IDOK, t.quitButton},
    };
    // The common base class covers both the radio buttons and the push button.
    for (const auto& [id, text] : buttons)
        static_cast<QAbstractButton*>(Control(id))->setText(QString::fromUtf8(text));
    static_cast<QGroupBox*>(Control(IDC_DOOR_DATA_GROUP))->setTitle(t.doorDataGroup);
    static_cast<QGroupBox*>(Control(IDC_RG_GROUP))->setTitle(t.rgGroup);
    const std::pair<int, const char*> captions[] = {
        {IDC_FIRST_LEAF_CAPTION, t.sideFirstLeaf},
        {IDC_SECOND_LEAF_CAPTION, t.sideSecondLeaf},
        {IDC_PINION_DIAMETER_CAPTION, t.pinionDiameterCaption},
        {IDC_ROLLING_FRICTION_CAPTION, t.rollingFrictionCaption},
        {IDC_STATIC_FRICTION_CAPTION, t.staticFrictionCaption},
        {IDC_TRAVEL_CAPTION, t.travelCaption},
        {IDC_DESIGNATED_TIME_CAPTION, t.designatedTimeCaption},
        {IDC_LEAF_MASS_CAPTION, t.leafMassCaption},
        {IDC_BRAKE_UP_CAPTION, t.brakeUpCaption},
        {IDC_ENERGY_CAPTION, t.energyCaption},
        {IDC_SPEED_CAPTION, t.speedCaption},
        {IDC_TIME_CAPTION, t.timeCaption},
    };
    for (const auto& [id, text] : captions)
        static_cast<QLabel*>(Control(id))->setText(QString::fromUtf8(text));
    // The designated curve's legend is absent because its wording depends on the result;
    // Recalculate chooses it.
    const std::pair<int, const char*> labels[] = {
        {IDC_CANNOT_MOVE, t.cannotMoveWarning},
        {IDC_LEGEND_EN953, t.en953Legend},
        {IDC_LEGEND_MAXIMUM, t.maximumLegend},
        {IDC_SAFETY_EDGE, t.safetyEdgeWarning},
    };
    for (const auto& [id, text] : labels)
        Label(id)->SetText(QString::fromUtf8(text));
    // Stored before the recalculation, which reads m_language for the result texts.
    m_language = language;
    Recalculate();
}

// Runs on every text change, whether typed or set by code, and checks the whole text, not the last
// key. Texts that pass become the ones to return to.
void CProfileWindowCopy::OnFieldChanged(int nID)
{
    QLineEdit* field = Edit(nID);
    const std::string text = field->text().toStdString();
    // Only the designated time and the torque accept decimals; the other fields take digits alone.
    const bool bDecimal = nID == IDC_DESIGNATED_TIME || nID == IDC_MAX_TORQUE;
    if (!(bDecimal ? IsDecimalText(text) : IsDigitText(text)))
    {
        // Taking the keystroke back changes the text again, and that change recalculates.
        field->setText(QString::fromStdString(m_acceptedTexts[nID]));
        return;
    }
    m_acceptedTexts[nID] = text;
    Recalculate();
}

// Starts from the controls each time and keeps no inputs between calls. Both ways out set m_chart
// first, then the visibility, then redraw.
void CProfileWindowCopy::Recalculate()
{
    DoorForm form;
    form.maxTorqueText = Edit(IDC_MAX_TORQUE)->text().toStdString();
    form.travelText = Edit(IDC_TRAVEL)->text().toStdString();
    form.pinionDiameterText = Edit(IDC_PINION_DIAMETER)->text().toStdString();
    form.leafMassText = Edit(IDC_LEAF_MASS)->text().toStdString();
    form.secondLeafMassText = Edit(IDC_SECOND_LEAF_MASS)->text().toStdString();
    form.rollingFrictionText = Edit(IDC_ROLLING_FRICTION)->text().toStdString();
    form.staticFrictionText = Edit(IDC_STATIC_FRICTION)->text().toStdString();
    form.designatedTimeText = Edit(IDC_DESIGNATED_TIME)->text().toStdString();
    // isHidden() asks about the field itself; isVisible() would also be false whenever the window
    // is not on screen, as during construction.
    form.secondLeafMassShown = !Control(IDC_SECOND_LEAF_MASS)->isHidden();
    form.horizontalCheck = Checked(IDC_HORIZONTAL);
    form.opposingLeavesCheck = Checked(IDC_OPPOSING_LEAVES);
    form.telescopicCheck = Checked(IDC_TELESCOPIC);
    // The row must stay a reference, because the form keeps its address after the loop. If several
    // buttons were checked the last row would win; with none, the form keeps its initial model.
    // Every row's button must exist in the template.
    for (const DriveModel& row : DriveCatalogue())
    {
        if (Checked(row.buttonId))
            form.model = &row;
    }
    const DoorInputs inputs = ReadDoorInputs(form);
    const ProfileResults results = CalculateProfiles(inputs);
    // Old texts and curve points stay in place but out of sight: the flag blanks the chart, and
    // ShowResultControls hides the result controls and shows the cannot-move warning.
    if (!results.valid)
    {
        m_chart.valid = false;
        ShowResultControls();
        Redraw();
        return;
    }

    const ResultDisplay display = DescribeResults(results, inputs, m_language);
    // Assigned into the same member, so the reference held by the surface stays good. The flag is
    // set afterwards because the assignment overwrites the whole struct.
    m_chart = ComputeChartPoints(results);
    m_chart.valid = true;
    for (int i = 0; i < 3; ++i)
    {
        Label(kTimeLabels[i])->SetText(QString::fromStdString(display.timeLabels[i]));
        Label(kSpeedLabels[i])->SetText(QString::fromStdString(display.speedLabels[i]));
    }
    // The pairs refer to the rows inside display without copying them, so display has to live
    // until the loop is done.
    const std::pair<int, const std::array<std::string, 3>&> lists[] = {
        {IDC_SPEED_LIST, display.speedRows},      {IDC_TIME_LIST, display.timeRows},
        {IDC_ENERGY_LIST, display.energyRows},    {IDC_BRAKE_LIST, display.brakeRows},
        {IDC_BRAKE_UP_LIST, display.brakeUpRows},
    };
    for (const auto& [id, rows] : lists)
    {
        auto* list = static_cast<QListWidget*>(Control(id));
        // clear() deletes the old items; the new ones are owned by the list they are constructed
        // with.
        list->clear();
        for (const std::string& row : rows)
            (new QListWidgetItem(QString::fromStdString(row), list))
                ->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Laid out now, as the toolkit lays out a list's new rows before the redraw, the rows
        // are painted with this change instead of from Qt's layout timer later.
        list->doItemsLayout();
    }
    static_cast<QLabel*>(Control(IDC_BRAKE_CAPTION))
        ->setText(QString::fromStdString(display.brakeCaption));
    const UiTexts& t = TextsFor(m_language);
    Label(IDC_LEGEND_DESIGNATED)
        ->SetText(QString::fromUtf8(m_chart.designatedFeasible ? t.designatedLegend
                                                               : t.designatedTooShort));
    // Needs the result text object, so it is decided here; ShowResultControls only hides this
    // warning when there is no valid result.
    Control(IDC_SAFETY_EDGE)->setVisible(display.safetyEdgeAdvised);

    const ChartCurve* curves[] = {&m_chart.en953, &m_chart.maximum, &m_chart.designated};
    for (int i = 0; i < 3; ++i)
    {
        const ChartCurve& c = *curves[i];
        // Places the labels relative to the origin (355, 280). With x3 = 200 the curve ends at x =
        // 555 and its time label spans 550 to 561, just below the axis. With y1 = 100 the speed
        // label starts at y = 172, level with the line at 180. The number's lower left corner sits
        // 3 pixels right of and 3 above the curve's second point.
        Control(kTimeLabels[i])->setGeometry(350 + c.x3, 290, 12, 30);
        Control(kSpeedLabels[i])->setGeometry(295, 272 - c.y1, 50, 12);
        Control(kNumberLabels[i])->setGeometry(358 + c.x2, 265 - c.y2, 12, 12);
    }
    // Visibility comes before Redraw, which skips hidden controls when it works out the region.
    ShowResultControls();
    Redraw();
}

// Derives visibility from m_chart and the vertical button alone, so m_chart must be current.
// Without a valid result all three conditions are false and only the cannot-move warning is shown.
void CProfileWindowCopy::ShowResultControls()
{
    const bool valid = m_chart.valid;
    // The designated curve's time, speed and number labels need a feasible time. Its legend
    // depends on valid alone, since it then carries the too-short message.
    const bool met = valid && m_chart.designatedFeasible;
    const bool vertical = valid && Checked(IDC_VERTICAL);
    const std::pair<int, bool> shown[] = {
        {IDC_CANNOT_MOVE, !valid},
        {IDC_TIME_LABEL_EN953, valid},
        {IDC_TIME_LABEL_MAXIMUM, valid},
        {IDC_TIME_LABEL_DESIGNATED, met},
        {IDC_SPEED_LABEL_EN953, valid},
        {IDC_SPEED_LABEL_MAXIMUM, valid},
        {IDC_SPEED_LABEL_DESIGNATED, met},
        {IDC_LEGEND_EN953, valid},
        {IDC_LEGEND_MAXIMUM, valid},
        {IDC_LEGEND_DESIGNATED, valid},
        {IDC_TIME_AXIS_CAPTION, valid},
        {IDC_SPEED_AXIS_CAPTION, valid},
        {IDC_NUMBER_MAXIMUM, valid},
        {IDC_NUMBER_EN953, valid},
        {IDC_NUMBER_DESIGNATED, met},
        {IDC_BRAKE_CAPTION, valid},
        {IDC_BRAKE_LIST, valid},
        {IDC_SPEED_CAPTION, valid},
        {IDC_SPEED_LIST, valid},
        {IDC_ENERGY_CAPTION, valid},
        {IDC_ENERGY_LIST, valid},
        {IDC_TIME_CAPTION, valid},
        {IDC_TIME_LIST, valid},
        {IDC_BRAKE_UP_CAPTION, vertical},
        {IDC_BRAKE_UP_UNITS, vertical},
        {IDC_BRAKE_UP_LIST, vertical},
    };
    for (const auto& [id, bShow] : shown)
        Control(id)->setVisible(bShow);
    if (!valid)
        Control(IDC_SAFETY_EDGE)->hide();
}

// repaint() paints before it returns, so TwiceAtOnce pays for two surface paints within the
// keystroke; update() leaves one merged paint to the event loop. While the window is not shown, as
// in the constructor, neither has any effect.
void CProfileWindowCopy::Redraw()
{
    // The surface less the controls that paint themselves; the statics, opaque, are marked
    // for repainting by themselves.
    QRegion surface(m_pSurface->rect());
    // geometry() is relative to the parent, which is the surface, so it can be subtracted
    // directly. A hidden control is not subtracted, so the surface repaints the place it left.
    for (const QWidget* widget : m_selfPainting)
    {
        if (!widget->isHidden())
            surface -= widget->geometry();
    }
    const int nPaints = m_redraw == CopyRedraw::TwiceAtOnce ? 2 : 1;
    for (int i = 0; i < nPaints; ++i)
    {
        // Marked again in each pass, as a paint clears the mark.
        for (QWidget* widget : m_statics)
            widget->update();
        if (m_redraw == CopyRedraw::TwiceAtOnce)
            m_pSurface->repaint(surface);
        else
            m_pSurface->update(surface);
    }
}

// Returns null for an unknown id. Edit() and Label() pass that null on and the callers do not test
// it, so only ids from the template may be used.
QWidget* CProfileWindowCopy::Control(int nID) const
{
    const auto it = m_controls.find(nID);
    return it != m_controls.end() ? it->second : nullptr;
}

QLineEdit* CProfileWindowCopy::Edit(int nID) const
{
    return static_cast<QLineEdit*>(Control(nID));
}

// Valid only for ids that PaintsItsOwnText accepts; other statics are QLabel objects.
CPaintedLabel* CProfileWindowCopy::Label(int nID) const
{
    return static_cast<CPaintedLabel*>(Control(nID));
}

// For radio buttons only, and the id must exist, as the result of the lookup is used at once.
bool CProfileWindowCopy::Checked(int nID) const
{
    return static_cast<QRadioButton*>(Control(nID))->isChecked();
}
