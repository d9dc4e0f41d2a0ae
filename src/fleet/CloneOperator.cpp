#include "fleet/CloneOperator.h"

#include <utility>

namespace fleet {

void CloneOperator::tell(const text::Phrase& text, const text::Phrase& caption) {
  if (keeping_) {
    kept_.push_back(text);
    return;
  }
  person_.tell(text, caption);
}

std::vector<text::Phrase> CloneOperator::keeping(const std::function<void()>& command) {
  // Restores what an outer keeping() had kept, should a command run inside another's.
  struct Keeping {
    explicit Keeping(CloneOperator& keeper)
        : keeper_(keeper),
          wasKeeping_(std::exchange(keeper.keeping_, true)),
          keptBefore_(std::exchange(keeper.kept_, {})) {}
    ~Keeping() {
      keeper_.keeping_ = wasKeeping_;
      keeper_.kept_ = std::move(keptBefore_);
    }
    CloneOperator& keeper_;
    bool wasKeeping_;
    std::vector<text::Phrase> keptBefore_;
  };
  const Keeping keeping(*this);
  command();
  return std::exchange(kept_, {});
}

}  // namespace fleet
