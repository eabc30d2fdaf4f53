/*
 * Feeds texts through a file into a settings object and checks which it accepts, how it turns an
 * element's text into a number and how tag paths and levels work. The loads of a test share one
 * object, so each has to replace what the last one left.
 */
#include <climits>

#include "support/Sandbox.h"
#include "toolkit/io/ofxXmlSettings.h"

namespace {

class Xml : public Sandbox {
protected:
    bool load(const std::string& text) {
        writeText("data/file.xml", text);
        return xml.loadFile("file.xml");
    }

    ofxXmlSettings xml;
};

TEST_F(Xml, ReadsTheNumberAtTheStartOfAText) {
    constexpr float kFallback = 7;
    // The fallback is for an element whose content does not begin with text. Text without a usable
    // number gives 0, as does 1e39, which is too large for a float.
    const std::pair<std::string, float> cases[] = {
        {"1e2", 100},         {" \r\n-0.5", -0.5f},
        {"12abc", 12},        {"abc", 0},
        {"nan", 0},           {"-inf", 0},
        {"1e39", 0},          {"4e36", 4e36f},
        {"", kFallback},      {"<!-- -->3", kFallback},
        {"<b/>3", kFallback}, {repeated("0", 5000) + "3", 3}};
    for (const auto& [text, number] : cases) {
        ASSERT_TRUE(load("<a>" + text + "</a>"));
        EXPECT_EQ(xml.readFloat("a", kFallback), number) << text;
    }
}

TEST_F(Xml, ReadsIntegersInTheBaseThatTheyAnnounce) {
    // A leading 0 announces octal, so 08 stops before the 8 and gives 0. 4294967296 is 2^32 and
    // ends at INT_MAX instead of wrapping to 0.
    const std::pair<std::string, int> cases[] = {
        {"12.9", 12}, {"0x1F", 31}, {"010", 8}, {"08", 0}, {"4294967296", INT_MAX}, {"", 7}};
    for (const auto& [text, number] : cases) {
        ASSERT_TRUE(load("<a>" + text + "</a>"));
        EXPECT_EQ(xml.readInt("a", 7), number) << text;
    }
}

TEST_F(Xml, WalksDownAndUpAndStaysWhereAnElementIsMissing) {
    ASSERT_TRUE(load("<a/><a><p><x>1</x></p><q><p/></q><p><x>2</x><x>3</x></p></a>"));
    EXPECT_TRUE(xml.pushTag("a:ignored", 1));
    EXPECT_EQ(consoleOf([&] { EXPECT_FALSE(xml.pushTag("P")); }), Lines{"pushTag - tag not found"});
    // The two p at this level hold three x, yet the path counts 2, and index 1 finds the first x
    // of the second p.
    EXPECT_EQ(xml.countTags("p:x"), 2);
    EXPECT_EQ(xml.readFloat("p:x", 0, 1), 2);
    EXPECT_TRUE(xml.pushTag("q"));
    EXPECT_EQ(xml.popTag(), 1);
    EXPECT_EQ(xml.popTag(), 0);
    EXPECT_EQ(xml.popTag(), 0);
    EXPECT_EQ(xml.countTags("a"), 2);
}

TEST_F(Xml, RefusesBrokenFiles) {
    for (const char* text :
         {"", " \n", "words", "<?xml version='1.0'?><!-- cut", "<a>1</a><b>", "<a", "<a b=\"",
          "<a></b>", "\xEF\xBB\xBF<a>a text that is cut off in a character \xF0"}) {
        EXPECT_FALSE(load(text)) << text;
        EXPECT_EQ(xml.countTags("a"), 0);
    }
}

TEST_F(Xml, RefusesEndlessNestingHoweverItIsDisguised) {
    constexpr int kLevels = 100000;
    // After the plain tag, each level holds a false end that a naive count of tags would take for
    // a real one, and so see no depth.
    for (const char* level :
         {"<a>", "<a><!-- </a> -->", "<a b='</a>'>", "<a b=\"/>\">", "<a><![CDATA[></a>]]>",
          "<a><?xml version='></a>'?>", "<a><!x </a>", "<a>&#x</a>x41;", "<a>\xE0</a>"}) {
        EXPECT_FALSE(load("\xEF\xBB\xBF" + repeated(level, kLevels) + repeated("</a>", kLevels)))
            << level;
    }
}

TEST_F(Xml, TakesDeepAndLongFilesWithinReason) {
    EXPECT_TRUE(load(repeated("<a>", 1000) + repeated("</a>", 1000)));
    // Taking the b in each comment for an opening tag would make this 50000 levels deep.
    EXPECT_TRUE(load(repeated("<a><!-- <b> --></a>", 50000)));
    EXPECT_EQ(xml.countTags("a"), 50000);
}

}  // namespace
