#pragma once
// The review prompt: yes opens the store page, no declines; the answer is
// kept in iReviewCount, which decides whether the prompt shows again.

#include "platform/component.h"

namespace game {

class ReviewPopup : public platform::Component {
 public:
  void ReviewYesBt();
  void ReviewNoBt();
};

}  // namespace game
