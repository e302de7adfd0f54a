/*
 * Holds the wording of the agreement and consent screens as inline constants, so including it in
 * several sources still gives one definition of each.
 */
#pragma once
// The player-visible texts of the agreement and consent screens, in English.

namespace game::consent_texts {

inline constexpr const char* kAgreeTitle = "Before you play";
inline constexpr const char* kAgreeIntro = "Please read and accept both to continue.";
inline constexpr const char* kAgreeUse = "I accept the terms of use";
inline constexpr const char* kAgreeInfo = "I accept the personal-information notice";

inline constexpr const char* kGdprTitle = "Your privacy";
inline constexpr const char* kGdprFirstPage =
    "Brindleton keeps your progress on this device. With your consent, the game may also use your country and a "
    "device identifier for online play and game offers.";
// Describes what GdprPopup::setDisagree does: it withdraws the agreement, turns the check back on
// and quits. Keep this text and that code in step, along with the country test in checkGdprOn,
// which decides whether the next start asks.
inline constexpr const char* kGdprSecondPage =
    "You can withdraw your consent at any time under Options > Privacy; the game then closes and asks again on the "
    "next start. The full notice is on our information page.";
inline constexpr const char* kAgree = "Agree";
inline constexpr const char* kDisagree = "Disagree";
inline constexpr const char* kMore = "More";
inline constexpr const char* kDetail = "Information page";

}  // namespace game::consent_texts
