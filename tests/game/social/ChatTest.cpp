/*
 * Runs typed texts through ChatController::CutToLimits and checks how many letters are kept and
 * how many bytes they take; Repeat builds each text from one letter, so both can be counted by
 * hand.
 */
#include "engine/base/Text.h"
#include "game/social/chat/ChatController.h"

#include <gtest/gtest.h>

namespace {

std::string Repeat(std::string_view letter, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += letter;
    return text;
}

} // namespace

TEST(ChatInput, KeepsToBothTheLettersAndTheBytesOfAMessage)
{
    const struct {
        const char* why;
        std::string typed;
        int safeLength;
        int keptLetters;
    } cases[] = {
        {"123 letters are allowed", Repeat("a", 123), 122, 123},
        {"a 124th letter goes", Repeat("a", 124), 123, 123},
        {"back to the last good length", Repeat("a", 124), 100, 100},
        {"60 two-byte letters are 120 bytes", Repeat("я", 60), 59, 60},
        {"a 75th two-byte letter would make 150 bytes", Repeat("я", 75), 74, 74},
        {"a paste longer than any good length is cut by bytes too", Repeat("я", 130), 123, 74},
    };
    for (auto [why, typed, safeLength, keptLetters] : cases) {
        const std::string kept = ChatController::CutToLimits(typed, safeLength);
        EXPECT_EQ(engine::Text::Length(kept), keptLetters) << why;
        // 74 two-byte letters are 148 bytes, so the last two rows reach this bound exactly, while
        // 123 one-byte letters stay under it.
        EXPECT_LE(kept.size(), 148u) << why;
    }
}
