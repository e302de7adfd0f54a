#pragma once
// The review prompt, only where the game can be rated: yes opens the review
// page, no declines; the answer is kept in iReviewCount, which decides
// whether the prompt shows again.

#include "platform/component.h"

namespace game {

class ReviewPopup : public platform::Component {
 public:
  void ReviewYesBt();
  void ReviewNoBt();
};

}  // namespace game
