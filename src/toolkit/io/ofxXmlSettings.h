// An XML document with a current element, which pushTag and popTag move down and up. Names and
// paths are looked up in the current element; a path is a list of names joined by ":".
#pragma once

#include <memory>
#include <string>

class TiXmlDocument;
class TiXmlNode;

class ofxXmlSettings {
public:
    ofxXmlSettings();
    ~ofxXmlSettings();

    // Both work in the data folder. A failed load leaves the document empty; a failed save logs
    // why. A save has CR LF line ends, and a byte order mark if the loaded file had one.
    bool loadFile(const std::string& name);
    bool saveFile(const std::string& name) const;

    // A missing element is reported on the console, and the current element stays.
    bool pushTag(const std::string& name, int which = 0);
    // Gives the new level. At the top it stays there.
    int popTag();
    int countTags(const std::string& name) const;

    // `which` chooses among the elements of the path's first name. The fallback stands in for a
    // missing text; a text that is no finite number of the type reads as 0.
    double readDouble(const std::string& path, double fallback, int which = 0) const;
    float readFloat(const std::string& path, float fallback, int which = 0) const;
    // Decimal, or hexadecimal after "0x", or octal after "0". Too large, it is the nearest int.
    int readInt(const std::string& path, int fallback) const;

    void clear();
    // Appends an element and makes it the current one.
    void pushNewTag(const std::string& name);
    // Appends an element that holds a text.
    void addValue(const std::string& name, const std::string& text);

private:
    const char* findText(const std::string& path, int which) const;

    std::unique_ptr<TiXmlDocument> document;
    TiXmlNode* current;
    int level = 0;
    bool hasByteOrderMark = false;
};
