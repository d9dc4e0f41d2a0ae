#pragma once

#include <QString>
#include <string_view>

namespace ui {

// A text the models hold, in the operator's language. The session, the DMX tools, the watch
// and the profiles keep their texts in Chinese, as the program has always shown them; a
// translation installed at start-up is looked up for each line of the text, in each of the
// contexts those texts are kept in. A line with no translation (a name, a number, anything
// the program did not write itself) stays as it is, so without a translation every text is
// shown exactly as before.
QString Translated(std::string_view utf8);

}  // namespace ui
