// The settings file, written out by hand.
#pragma once

#include <string>

// Writes the text of the settings file exactly, with its indentation and CR LF line ends, so that
// a test can put a whole file in place or compare one. entry makes one control, settingsFile sets
// the entries after the options, and programSettings fills in the seven controls of the program.
const std::string kSettingsFile = "data/ofxSimpleGuiToo.xml";
const std::string kBackupFile = kSettingsFile + ".bak";
const std::string kLoadLine = "ofxSimpleGuiToo::loadFromXML( ofxSimpleGuiToo.xml )";
const std::string kSaveLine = "ofxSimpleGuiToo::saveToXML( ofxSimpleGuiToo.xml )";

// Values go in unescaped, so a character with a meaning in XML has to come already encoded.
inline std::string entry(const std::string& tag, const std::string& name,
                         const std::string& value) {
    return "    <" + tag + ">\r\n" +                     //
           "        <name>" + name + "</name>\r\n" +     //
           "        <value>" + value + "</value>\r\n" +  //
           "    </" + tag + ">\r\n";
}

// The entries must bring their own indentation and line ends, as entry() does; an empty string
// leaves the controls element without content.
inline std::string settingsFile(int doDraw, int doAutoSave, const std::string& entries) {
    return "<options>\r\n"
           "    <doDraw>" +
           std::to_string(doDraw) + "</doDraw>\r\n" +                               //
           "    <doAutoSave>" + std::to_string(doAutoSave) + "</doAutoSave>\r\n" +  //
           "    <currentPage>1</currentPage>\r\n"
           "</options>\r\n"
           "<controls>\r\n" +
           entries + "</controls>\r\n";
}

// The program's own, with no two values alike, so that a mix-up shows.
inline std::string programSettings(int doDraw, int doAutoSave, const std::string& red = "240",
                                   const std::string& ease = "1") {
    // A tag is the control's type and its name with underscores for blanks, as in
    // Toggle_Ease_animation. Red and ease are texts, so a test can also pass a value that is no
    // number.
    return settingsFile(doDraw, doAutoSave,
                        entry("SliderInt_Base_Color_Red", "Base Color Red", red) +
                            entry("SliderInt_Base_Color_Green", "Base Color Green", "180") +
                            entry("SliderInt_Base_Color_Blue", "Base Color Blue", "60") +
                            entry("SliderInt_Base_Color_Alpha", "Base Color Alpha", "127") +
                            entry("SliderFloat_Size", "Size", "100.000000") +
                            entry("Toggle_Ease_animation", "Ease animation", ease) +
                            entry("SliderFloat_Rotation", "Rotation", "90.000000"));
}
