#pragma once
// The calculator window rebuilt in plain Qt 6 Widgets, the yardstick of the toolkit: the 78
// controls of template 102 with its texts, geometry and font, fourteen labels that paint
// their own text (three of them turned), the menu bar, a paint handler that draws the axes and
// the three curves, and a change handler that recalculates, writes the result texts, refills
// the five result lists and moves the nine chart labels. It runs the same engine as the
// window; what it leaves out is the toolkit between the window and Qt.

#include "ChartPoints.h"
#include "UiLanguage.h"

#include <QDialog>

#include <map>
#include <string>
#include <vector>

class CChartSurface;
class CPaintedLabel;
class QLineEdit;
struct DialogItemTemplate;

enum class CopyRedraw
{
    TwiceAtOnce, // every change repaints the surface and the statics twice before it returns,
                 // as the window is specified to
    OnceByQt,    // every change marks them for repainting and Qt paints them once, later
};

class CProfileWindowCopy final : public QDialog
{
public:
    // Builds the window in its start-up state (the default door calculated, the language of
    // the user's locale), hidden.
    explicit CProfileWindowCopy(CopyRedraw redraw);

    // The control with that template ID; nullptr for an ID without a control.
    QWidget* Control(int nID) const;

private:
    void AddControl(const DialogItemTemplate& item);
    void ApplyLanguage(UiLanguage language);
    void OnFieldChanged(int nID);
    void Recalculate();
    void ShowResultControls();
    // A full redraw of the window: its surface and every static, not the controls that
    // paint themselves.
    void Redraw();

    QLineEdit* Edit(int nID) const;
    CPaintedLabel* Label(int nID) const;
    bool Checked(int nID) const;

    CopyRedraw m_redraw;
    ChartPoints m_chart;
    UiLanguage m_language = UiLanguage::German;
    CChartSurface* m_pSurface = nullptr;
    std::map<int, QWidget*> m_controls;
    std::vector<QWidget*> m_statics;      // captions, units and the painted labels
    std::vector<QWidget*> m_selfPainting; // buttons, group boxes, edits and lists
    std::map<int, std::string> m_acceptedTexts;
};
