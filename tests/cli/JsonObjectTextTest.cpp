// The direct JSON object writer of the sweep's rows: the same text as DumpJson writes for the
// same document, at the top and as an element of an array.

#include "JsonObjectText.h"
#include "JsonOutput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
using Json = nlohmann::ordered_json;

// One document built both ways: build adds the same members to the writer and to the Json.
struct Both
{
    explicit Both(int depth) : text(depth) {}
    void Number(const char* key, double x)
    {
        text.AddNumber(key, x);
        json[key] = x;
    }
    void String(const char* key, const std::string& s)
    {
        text.AddString(key, s);
        json[key] = s;
    }
    JsonObjectText text;
    Json json = Json::object();
};

// DumpJson's text of an array holding j alone, whose element sits at depth 1.
std::string AsElement(const std::string& objectText)
{
    return "[\n  " + objectText + "\n]\n";
}

TEST(JsonObjectTextTest, PlainObjectsOnOneLineUpToTheLimit)
{
    // "{"k": "…"}" is 9 characters around the text: 63 fill it to 72, 64 run over.
    for (const std::size_t length : {0u, 10u, 62u, 63u, 64u, 80u})
    {
        SCOPED_TRACE(length);
        for (const int depth : {0, 1})
        {
            Both b(depth);
            b.String("k", std::string(length, 'x'));
            const std::string expected =
                depth == 0 ? DumpJson(b.json) : DumpJson(Json::array({b.json}));
            EXPECT_EQ(depth == 0 ? b.text.Text() + "\n" : AsElement(b.text.Text()), expected);
        }
    }
    EXPECT_EQ(JsonObjectText(0).Text() + "\n", DumpJson(Json::object()));
}

TEST(JsonObjectTextTest, ValuesAndEscapesAsDumpJsonWritesThem)
{
    Both b(1);
    b.Number("half", 0.5);
    b.Number("whole", 2.0);
    b.Number("sum", 0.1 + 0.2);
    b.Number("nan", std::nan(""));
    b.Number("inf", -std::numeric_limits<double>::infinity());
    b.String("texts", "Tür \"zu\"\n\tlinks\\rechts \x01\x1f\b\f\r");
    b.text.AddInteger("int", -7);
    b.json["int"] = -7;
    b.text.AddBool("yes", true);
    b.json["yes"] = true;
    b.text.AddNull("none");
    b.json["none"] = nullptr;
    EXPECT_EQ(AsElement(b.text.Text()), DumpJson(Json::array({b.json})));
    EXPECT_EQ(JsonString("a\"b\\c\x02"), Json("a\"b\\c\x02").dump());
}

TEST(JsonObjectTextTest, NestedObjectsAndArraysOfObjects)
{
    for (const int depth : {0, 1, 2})
    {
        SCOPED_TRACE(depth);
        Both outer(depth);
        Both shortInner(depth + 1);
        shortInner.Number("x", 1.0);
        Both longInner(depth + 1);
        longInner.String("text", std::string(70, 'y'));
        outer.text.AddObject("short", shortInner.text);
        outer.json["short"] = shortInner.json;
        outer.text.AddObject("long", longInner.text);
        outer.json["long"] = longInner.json;
        outer.text.AddObject("empty", JsonObjectText(depth + 1));
        outer.json["empty"] = Json::object();
        outer.text.AddObjectArray("none", {});
        outer.json["none"] = Json::array();
        Both a(depth + 2);
        a.String("code", "A");
        Both c(depth + 2);
        c.String("text", std::string(90, 'z'));
        outer.text.AddObjectArray("list", std::vector<JsonObjectText>{a.text, c.text});
        outer.json["list"] = Json::array({a.json, c.json});

        // The same document at its depth: wrapped in as many arrays as the depth.
        Json document = outer.json;
        std::string expected = outer.text.Text();
        for (int level = depth; level > 0; --level)
        {
            document = Json::array({document});
            const std::string indent(static_cast<std::size_t>(level - 1) * 2, ' ');
            expected = "[\n" + indent + "  " + expected + "\n" + indent + "]";
        }
        EXPECT_EQ(expected + "\n", DumpJson(document));
    }
}
} // namespace
