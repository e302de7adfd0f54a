#pragma once
// The review prompt: yes opens the store page, no declines; the answer is
// kept in iReviewCount, which decides whether the prompt shows again.

#include "platform/component.h"

namespace game {

class ReviewPopup : public platform::Component {
 public:
  void ReviewYesBt();
  void ReviewNoBt();

  static constexpr int kAccepted = 25000;
  static constexpr int kDeclinedOnce = 15000;
  static constexpr int kDeclinedTwice = 20000;
};

}  // namespace game
