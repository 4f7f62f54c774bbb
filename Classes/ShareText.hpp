#pragma once

#include "DailyRecord.hpp"

#include <string>

/// The text a finished puzzle of the day is shared as, for a chat or a post: the game's name and
/// the day's number, the time it took and the hints bought, one mark per word in the order found
/// (a green square, a yellow one for a word found after a hint showed a letter of it), and the
/// streak. For example, for day 2 finished in 2:13 with one hint:
///
///     Veka Tolmik Daily #2
///     ⏱ 2:13 · 💡 1 hint
///     🟩🟩🟨🟩🟩🟩
///     🔥 Streak: 5 days
class ShareText {
public:
    /// A word found without a hint, and one found after a hint.
    static constexpr const char* kPlainMark = "\xF0\x9F\x9F\xA9";
    static constexpr const char* kHintedMark = "\xF0\x9F\x9F\xA8";

    /// The text for `record`, with the streak as it stands (`streak` days).
    [[nodiscard]] static std::string of(const DailyRecord& record, int streak);
    /// The row of marks alone.
    [[nodiscard]] static std::string marks(const DailyRecord& record);
};
