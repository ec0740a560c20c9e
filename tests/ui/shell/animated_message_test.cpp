/*
 * Checks the typed-out loading text at two levels: the AnimatedMessage widget on a hand-advanced
 * clock, and the bare TypingRotation that is stepped through start, tick and runEnded. The first
 * test bounds what is visible after 300 ms, and the second walks the fifteen texts in order and
 * back to the first.
 */
#include "ui/shell/animated_message.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/manual_animation_clock.h"
#include "support/screenshot.h"
#include "ui/shell/configuration_load_messages.h"

namespace plexar {
namespace {

TEST(AnimatedMessageTest, FirstFrameShowsTheFirstCharacterThenTypingGoesOn)
{
    test::ManualAnimationClock clock;
    AnimatedMessage message(configurationLoadMessages(), 310, DeviceDetails::forWindow(800, 600));
    EXPECT_EQ(message.shownText(), ".");
    EXPECT_EQ(message.size(), QSize(800, 310));
    EXPECT_EQ(message.currentColor(), QColor::fromRgba(AnimatedMessage::kFromColor));

    message.show();
    clock.advanceBy(std::chrono::milliseconds(300));
    EXPECT_GT(message.shownText().size(), 1);
    EXPECT_TRUE(QStringLiteral("...Initializing configuration...").startsWith(message.shownText()));
    EXPECT_TRUE(test::saveScreenshot(message, QStringLiteral("animated_message")));
}

TEST(AnimatedMessageTest, EachRunTypesTheNextTextAndTheLastIsFollowedByTheFirst)
{
    const QStringList texts = configurationLoadMessages();
    ASSERT_EQ(texts.size(), 15);
    TypingRotation rotation(texts);
    rotation.start();
    for (int run = 0; run < 15; ++run) {
        EXPECT_EQ(rotation.stringIndex(), run);
        // Fifteen seconds at 60 ticks each make 900. A text is shorter than that, so the surplus
        // ticks prove that a finished text stays put.
        for (int tick = 0; tick < 900; ++tick)  // about as many as 15 seconds hold
            rotation.tick();
        EXPECT_EQ(rotation.currentString(), texts.at(run)) << "complete and unchanged until the run ends";
        rotation.runEnded();
        EXPECT_EQ(rotation.currentString(), "");
    }
    // After run 14 the index goes from 14 back to 0, not on to 15.
    EXPECT_EQ(rotation.stringIndex(), 0);
    rotation.tick();
    EXPECT_EQ(rotation.currentString(), ".");
}

}  // namespace
}  // namespace plexar
