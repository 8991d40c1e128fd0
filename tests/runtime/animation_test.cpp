// The animation engine: the easings and named curves at chosen points, and
// the progress a node makes frame by frame.
#include "prelude_all.h"

#include <gtest/gtest.h>

namespace {

struct CurvePoint {
    const char* name;
    float t;
    float expected;
    // Zero asks for the exact float; the other rows allow for rounding in the curve's arithmetic.
    float tolerance;
};

// The expected values can be worked out by hand: ease_in squares t, so 0.5 gives 0.25, and easeOut
// mirrors it, 1 - 0.25 = 0.75. துள்ளல்_தொடக்கம் mirrors துள்ளல் in the same way: 1 - 0.765625 =
// 0.234375.
TEST(Curves, ValuesAtChosenPoints) {
    const CurvePoint points[] = {
        {"நீளம்_இல்லாத_பெயர்", 0.3f, 0.3f, 0.0f},  // unknown: the identity
        {"linear", 0.7f, 0.7f, 0.0f},
        {"ease_in", 0.5f, 0.25f, 0.0f},
        {"easeOut", 0.5f, 0.75f, 0.0f},
        {"மெதுவா_தொடங்கி_முடி", 0.25f, 0.125f, 1e-7f},
        {"மெதுவா_தொடங்கி_முடி", 0.5f, 0.5f, 1e-7f},  // t = 0.5 takes the second half
        {"easeInOutCubic", 0.5f, 0.5f, 1e-7f},
        {"easeInOutCubic", 0.75f, 0.9375f, 1e-7f},
        {"easeInOutCubic", 1.0f, 1.0f, 0.0f},
        {"ease_out_cubic", 0.5f, 0.875f, 1e-7f},
        {"இயல்பான", 0.25f, 0.15625f, 1e-7f},
        {"பின்வாங்கல்_தொடக்கம்", 0.2f, -0.04645056f, 1e-6f},  // undershoots below 0
        {"மீட்சி", 0.1f, 1.25f, 1e-5f},                     // overshoots above 1
        {"மீட்சி", 0.0f, 0.0f, 0.0f},
        {"மீட்சி_தொடக்கம்", 1.0f, 1.0f, 0.0f},
        {"துள்ளல்", 0.5f, 0.765625f, 1e-6f},
        {"துள்ளல்_தொடக்கம்", 0.5f, 0.234375f, 1e-6f},
        {"பாய்_தொடக்கம்", 0.0f, 0.0f, 0.0f},
        {"பாய்_முடிவு", 1.0f, 1.0f, 0.0f},
        {"பாய்_மாற்றம்", 0.5f, 0.5f, 1e-6f},
        {"வட்ட_முடிவு", 1.0f, 1.0f, 0.0f},
        {"அதிவேக_மாற்றம்", 0.25f, 0.015625f, 1e-7f},
        {"நடு_மெது", 0.75f, 0.875f, 1e-7f},
        {"மின்_வேகம்", 0.25f, 0.03125f, 1e-7f},
        {"அலை_முடிவு", 1.0f, 1.0f, 1e-6f},
    };
    for (const CurvePoint& p : points)
        EXPECT_NEAR(getCurveValue(p.name, p.t), p.expected, p.tolerance) << p.name << " at " << p.t;
}

TEST(Curves, EveryTamilCurveStartsAtZeroAndEndsAtOne) {
    const char* names[] = {
        "சாதாரண", "இயல்பான", "மெது_தொடக்கம்", "மெது_முடிவு", "மெது_மாற்றம்", "அலை_தொடக்கம்", "அலை_முடிவு",
        "அலை_மாற்றம்", "அழுத்த_தொடக்கம்", "அழுத்த_முடிவு", "அழுத்த_மாற்றம்", "கன_தொடக்கம்", "கன_முடிவு",
        "கன_மாற்றம்", "வேக_தொடக்கம்", "வேக_முடிவு", "வேக_மாற்றம்", "அதிவேக_தொடக்கம்", "அதிவேக_முடிவு",
        "அதிவேக_மாற்றம்", "பாய்_தொடக்கம்", "பாய்_முடிவு", "பாய்_மாற்றம்", "வட்ட_தொடக்கம்", "வட்ட_முடிவு",
        "வட்ட_மாற்றம்", "பின்வாங்கல்_தொடக்கம்", "பின்வாங்கல்_முடிவு", "பின்வாங்கல்_மாற்றம்", "துள்ளல்_தொடக்கம்",
        "துள்ளல்", "துள்ளல்_மாற்றம்", "மீட்சி_தொடக்கம்", "மீட்சி", "மீட்சி_மாற்றம்", "வேகம்_குறை", "வேக_மெது",
        "நடு_மெது", "பாய்ந்து_அமர்", "நிதான_முடிவு", "நிதான_தொடக்கம்", "மின்_வேகம்", "சீறு",
    };
    // Guards this list against a name lost in an edit; a name added above needs the count raised
    // too.
    EXPECT_EQ(sizeof(names) / sizeof(names[0]), 43u);
    for (const char* name : names) {
        // பாய்_தொடக்கம் starts at 2^-10 only for t above 0; at 0 it is fixed.
        EXPECT_NEAR(பெறு_அசைவூட்ட_வளைவு(name)(0.0f), 0.0f, 1e-3f) << name;
        EXPECT_NEAR(பெறு_அசைவூட்ட_வளைவு(name)(1.0f), 1.0f, 1e-3f) << name;
        // A name of the table is not the identity somewhere inside, but for
        // the one curve that is.
        if (std::string(name) != "சாதாரண") {
            // An unknown name falls back to the identity, which also runs from 0 to 1, so a
            // misspelt name would pass the two checks above and is caught only here. The point is
            // 0.3 and not 0.5 because a symmetric curve crosses the identity in the middle.
            EXPECT_NE(பெறு_அசைவூட்ட_வளைவு(name)(0.3f), 0.3f) << name;
        }
    }
}

// Curves such as மீட்சி go above 1 and others below 0; a clamp here would cut off that overshoot.
// At 1.25 the result is 10 + 10 * 1.25 = 22.5.
TEST(Curves, LerpIsNotClamped) {
    EXPECT_FLOAT_EQ(lerp(10, 20, 0.5f), 15.0f);
    EXPECT_FLOAT_EQ(lerp(10, 20, 1.25f), 22.5f);
    EXPECT_FLOAT_EQ(lerp(10, 20, -0.5f), 5.0f);
}

// One node's progress over frames: each row gives the arguments of every
// frame and the progress after each.
struct ProgressFrame {
    // Drives the progress up or down for a trigger such as hover; the auto triggers ignore it.
    bool active;
    // Matters only to the auto triggers, and only until they start: it must be above 0 and below
    // winH - 50.
    float y;
    float expected;
};

struct ProgressCase {
    const char* name;
    const char* trigger;
    float durationMs;
    std::vector<ProgressFrame> frames;
};

// Progress moves by a fixed step for each call, not by the clock: a frame counts as 1/60 of a
// second, so 500 ms gives (1000 / 60) / 500 = 1/30. Calling twice in one frame would therefore
// double the speed.
TEST(Progress, StepsOfOneFramePerCall) {
    const float winH = 600;
    const float step30 = 1.0f / 30.0f;
    const ProgressCase cases[] = {
        {"500 ms moves 1/30 a frame", "hover", 500, {{true, 10, step30}, {true, 10, 2 * step30}}},
        {"1000 ms moves 1/60", "hover", 1000, {{true, 10, 1.0f / 60.0f}}},
        {"0 ms jumps in one frame", "hover", 0, {{true, 10, 1}, {false, 10, 0}}},
        {"below 0 ms jumps too", "hover", -5, {{true, 10, 1}}},
        {"not active from the start stays 0", "hover", 500, {{false, 10, 0}, {false, 10, 0}}},
        {"runs back when no longer active", "hover", 500,
         {{true, 10, step30}, {true, 10, 2 * step30}, {false, 10, step30}, {false, 10, 0}, {false, 10, 0}}},
        {"auto at y 0 does not start", "தானாக", 500, {{false, 0, 0}, {false, 0, 0}}},
        {"auto at winH - 50 does not start", "auto", 500, {{false, winH - 50, 0}}},
        {"auto at y 1 starts", "தானாக", 500, {{false, 1, step30}}},
        {"auto keeps rising after leaving the view", "தானாக", 0.0f, {{false, 1, 1}, {false, -500, 1}}},
        {"auto once in view runs on out of view", "auto", 500,
         {{false, 700, 0}, {false, 300, step30}, {false, 900, 2 * step30}, {false, -10, 3 * step30}}},
        {"auto ignores the widget's own trigger", "தானாக", 500, {{true, 900, 0}}},
    };
    // Progress is kept per node in a global table that outlives a test, so each row takes a fresh
    // number, clear of the 1, 2, 7 and 40 used below. A number used twice would start from
    // leftover progress.
    unsigned long long node = 1000;
    for (const ProgressCase& c : cases) {
        ++node;
        int frame = 0;
        for (const ProgressFrame& f : c.frames) {
            ++frame;
            EXPECT_NEAR(updateProgress(node, c.trigger, f.active, f.y, winH, c.durationMs), f.expected, 1e-6f)
                << c.name << ", frame " << frame;
        }
    }
}

TEST(Progress, ReachesOneAndStaysThereAndNodesShareNothing) {
    // At 1000 ms sixty frames are enough; the extra ten show that progress is held at exactly 1
    // and does not run past it.
    for (int frame = 0; frame < 70; ++frame) updateProgress(1, "hover", true, 10, 600, 1000);
    EXPECT_EQ(g_animationStates[1].currentProgress, 1.0f);
    EXPECT_EQ(updateProgress(2, "hover", false, 10, 600, 1000), 0.0f);
    EXPECT_EQ(g_animationStates[1].currentProgress, 1.0f);
}

TEST(Progress, ApplyAnimationStepsAndShapes) {
    // One frame of 500 ms is 1/30 of the way; ease_in squares it.
    EXPECT_NEAR(applyAnimation(40, 500, "ease_in", 0, 900), 900.0f / 900.0f, 1e-4f);
    // The second call on node 40, so progress is now 2/30 and the value 10 + 30 * 2/30 = 12. The
    // order of these two calls matters.
    EXPECT_NEAR(applyAnimation(40, 500, "linear", 10, 40), 12.0f, 1e-4f);
}

TEST(Progress, SixtyFramesForOneSecond) {
    int frames = 0;
    while (updateProgress(7, "hover", true, 10, 600, 1000) < 1.0f && frames < 1000) ++frames;
    // The call that reaches 1 ends the loop uncounted, hence the + 1. Sixty added float steps may
    // fall just short of 1, so one frame either way is allowed.
    EXPECT_NEAR(frames + 1, 60, 1);
}

}  // namespace
