#include "toolkit/io/ofxXmlSettings.h"

#include <tinyxml.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "toolkit/io/Files.h"

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// TinyXML recurses for every level of nesting and knows no limit. Counting tags beforehand can be
// fooled wherever the count and the parser disagree on what a tag is, so this watches the parser
// itself: each node asks for its document before it parses, and once that question comes from too
// deep in the stack, the text is blotted out and the parser backs out with an error.
class BoundedDocument : public TiXmlDocument {
public:
    bool parse(std::string source) {
        constexpr std::size_t kOvershoot = 4;  // bytes that a cut-off UTF-8 character skips
        source.append(kOvershoot, '\0');
        text = &source;
        stackStart = stackPosition();
        Parse(source.c_str());
        text = nullptr;
        return !Error() && RootElement();  // TinyXML takes a file cut off before its first element
    }

    using TiXmlDocument::ToDocument;
    const TiXmlDocument* ToDocument() const override {
        constexpr std::intptr_t kStackBudget = 1 << 20;  // bytes: some thousands of levels
        if (text && std::abs(stackPosition() - stackStart) > kStackBudget) {
            const auto isText = [](char c) { return c != '\0'; };
            std::replace_if(text->begin(), text->end(), isText, '?');
            text = nullptr;
        }
        return this;
    }

private:
    static std::intptr_t stackPosition() {
        return reinterpret_cast<std::intptr_t>(__builtin_frame_address(0));
    }

    mutable std::string* text = nullptr;  // only while it is being parsed
    std::intptr_t stackStart = 0;
};

// A leading colon belongs to the name.
std::string firstName(const std::string& path) {
    const std::size_t colon = path.find(':');
    return colon == 0 ? path : path.substr(0, colon);
}

template <typename Number>
Number finiteOrZero(Number number) {
    return std::isfinite(number) ? number : 0;
}

}  // namespace

ofxXmlSettings::ofxXmlSettings()
    : document(std::make_unique<TiXmlDocument>()), current(document.get()) {}

ofxXmlSettings::~ofxXmlSettings() = default;

bool ofxXmlSettings::loadFile(const std::string& name) {
    std::string text = io::readFile(io::dataPath(name)).value_or("");
    hasByteOrderMark = text.rfind(kByteOrderMark, 0) == 0;
    clear();

    auto parsed = std::make_unique<BoundedDocument>();
    if (!parsed->parse(std::move(text))) return false;
    document = std::move(parsed);
    current = document.get();
    return true;
}

bool ofxXmlSettings::saveFile(const std::string& name) const {
    TiXmlPrinter printer;
    printer.SetIndent("    ");
    printer.SetLineBreak("\r\n");
    document->Accept(&printer);
    const std::string mark = hasByteOrderMark ? kByteOrderMark : "";
    return io::replaceFile(io::dataPath(name), mark + printer.Str());
}

bool ofxXmlSettings::pushTag(const std::string& name, int which) {
    TiXmlNode* child = TiXmlHandle(current).ChildElement(firstName(name), which).ToNode();
    if (!child) {
        std::puts("pushTag - tag not found");
        return false;
    }
    current = child;
    ++level;
    return true;
}

int ofxXmlSettings::popTag() {
    if (level == 0) return 0;
    current = current->Parent();
    return --level;
}

int ofxXmlSettings::countTags(const std::string& name) const {
    const std::string tag = firstName(name);
    int count = 0;
    for (auto* child = current->FirstChildElement(tag); child;
         child = child->NextSiblingElement(tag)) {
        ++count;
    }
    return count;
}

double ofxXmlSettings::readDouble(const std::string& path, double fallback, int which) const {
    const char* text = findText(path, which);
    return text ? finiteOrZero(std::strtod(text, nullptr)) : fallback;
}

float ofxXmlSettings::readFloat(const std::string& path, float fallback, int which) const {
    return finiteOrZero(static_cast<float>(readDouble(path, fallback, which)));
}

int ofxXmlSettings::readInt(const std::string& path, int fallback) const {
    const char* text = findText(path, 0);
    if (!text) return fallback;
    return static_cast<int>(std::clamp<long>(std::strtol(text, nullptr, 0), INT_MIN, INT_MAX));
}

void ofxXmlSettings::clear() {
    document->Clear();
    current = document.get();
    level = 0;
}

void ofxXmlSettings::pushNewTag(const std::string& name) {
    current = current->InsertEndChild(TiXmlElement(name));
    ++level;
}

void ofxXmlSettings::addValue(const std::string& name, const std::string& text) {
    current->InsertEndChild(TiXmlElement(name))->InsertEndChild(TiXmlText(text));
}

const char* ofxXmlSettings::findText(const std::string& path, int which) const {
    TiXmlHandle node(current);
    std::istringstream names(path);
    for (std::string name; std::getline(names, name, ':'); which = 0) {
        node = node.ChildElement(name, which);
    }
    const TiXmlText* text = node.FirstChild().ToText();
    return text ? text->Value() : nullptr;
}
