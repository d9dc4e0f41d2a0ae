#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "text/Phrase.h"

// Plain models of the window controls the session reads and writes. The windows render
// them and write the operator's input back into them; the session never sees a widget.
// Texts are UTF-8. What the program itself writes is held as a phrase, which the window puts
// into the operator's language; what the operator types is held as typed.
namespace session {

enum class Colour {
  Default,  // the colour the control has in the layout
  Red,
  DesktopBackground,  // the system's desktop colour
};

// Bytes in another encoding that an edit's text was decoded from, and that text.
struct DecodedBytes {
  std::string bytes;
  std::string text;
};

// A single-line edit. A change of its text, by the operator or by the program, runs its
// change handler, as the toolkit's edit does.
struct EditModel {
  std::string text;
  bool enabled = true;
  bool visible = true;
  Colour fontColour = Colour::Default;
  std::function<void()> onChange{};
  // Set when the program filled the edit from bytes in another encoding (setDecodedText):
  // a name read from a controller, in GBK. Bytes that are not valid GBK (another program's
  // name, a character cut at the end of its field) show as U+FFFD, from which no encoding
  // gets them back, so they are kept here. The window writes only `text`: once the operator
  // edits it, the bytes no longer match it and untouchedBytes() gives nothing.
  std::optional<DecodedBytes> decodedFrom{};
  // A text of the program's own in the edit (a placeholder, a line it composed), shown in
  // the operator's language; `text` holds it in Chinese. Any other text replaces it.
  std::optional<text::Phrase> programText{};

  void setText(std::string value) {
    programText.reset();
    if (value == text) return;
    text = std::move(value);
    if (onChange) onChange();
  }

  void setProgramText(text::Phrase value) {
    setText(value.chinese());
    programText = std::move(value);
  }

  // Shows `decoded`, the text of `bytes`, and keeps the bytes.
  void setDecodedText(std::string bytes, std::string decoded) {
    decodedFrom = DecodedBytes{std::move(bytes), decoded};
    setText(std::move(decoded));
  }

  // The bytes the text was decoded from, while the text is still exactly what they gave.
  const std::string* untouchedBytes() const {
    return decodedFrom && decodedFrom->text == text ? &decodedFrom->bytes : nullptr;
  }
};

struct LabelModel {
  text::Phrase text;
  Colour fontColour = Colour::Default;

  // A number or a name: the same in every language.
  void setPlain(std::string_view value) { text.setVerbatim(value); }
};

// A pick-only drop-down list. An index outside the entries means no selection (-1).
struct ComboModel {
  std::vector<text::Phrase> items;
  int index = -1;
  bool enabled = true;

  void setItems(std::vector<text::Phrase> entries) {
    items = std::move(entries);
    index = -1;
  }
  // Entries that read the same in every language: numbers, addresses.
  void setPlainItems(const std::vector<std::string>& entries) {
    setItems({});
    for (const std::string& entry : entries)
      items.push_back(text::Phrase::Verbatim(entry));
  }
  void setIndex(int position) {
    index = position >= 0 && position < static_cast<int>(items.size()) ? position : -1;
  }
  // Every entry, in Chinese: for lists of numbers and addresses.
  std::vector<std::string> entries() const {
    std::vector<std::string> texts;
    for (const text::Phrase& item : items)
      texts.push_back(item.chinese());
    return texts;
  }
  // The chosen entry, in Chinese.
  std::string text() const {
    return index >= 0 ? items[static_cast<std::size_t>(index)].chinese() : "";
  }
};

struct CheckModel {
  bool checked = false;
  bool enabled = true;
};

// A button that stays down after a click and pops up at the next.
struct ToggleModel {
  bool down = false;
};

// A control whose only state the session changes is whether it is shown.
struct ShownModel {
  bool visible = true;
};

// A read-only multi-line text, one entry a line.
struct MemoModel {
  std::vector<text::Phrase> lines;
};

struct TimerModel {
  bool enabled = false;
  int intervalMs = 0;
};

}  // namespace session
