// Looks at what the X server shows, from outside the program that draws it.
#pragma once

#include <string_view>

struct _XDisplay;

namespace mirelo {

class XDisplay {
public:
    // Throws when there is no display.
    XDisplay();
    XDisplay(const XDisplay&) = delete;
    ~XDisplay();

    // True once a shown top-level window of this title holds a picture: any pixel that is neither black nor white,
    // which is all that the bare screen behind a new window has.
    bool ShowsAPicture(std::string_view title);

private:
    _XDisplay* display;
};

}  // namespace mirelo
