#include "ui/ExceptionText.h"

#include "text/PhraseError.h"

namespace ui {

text::Phrase ExceptionText(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    return text::PhraseOf(error);
  } catch (...) {
    return {};
  }
}

}  // namespace ui
