// --- ANIMATION ENGINE ---
// Interpolation, the easings under their English and Tamil names, the named
// curves, and the per-node progress that animated widgets move once a frame.
// Every curve takes and gives a float; t is the progress from 0 to 1.
#include <unordered_map>

// start + (target - start) * progress; the progress is not clamped, so an
// overshooting curve carries the value past the target.
float lerp(float start, float target, float progress) {
    return start + (target - start) * progress;
}

float easeLinear(float t) { return t; }
float easeInQuad(float t) { return t * t; }
float easeOutQuad(float t) { return t * (2 - t); }
float easeInOutQuad(float t) { return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t; }
float easeInCubic(float t) { return t * t * t; }
float easeOutCubic(float t) { return (t - 1) * (t - 1) * (t - 1) + 1; }
float easeInOutCubic(float t) { return t < 0.5f ? 4 * t * t * t : 4 * (t - 1) * (t - 1) * (t - 1) + 1; }

// (AnimationState, the progress of one animated node, is a type of the header.)
std::map<unsigned long long, AnimationState> g_animationStates;  // by node number

namespace OrivelCurves {
const float PI = 3.14159265358979323846f;

// Powers and trigonometry on the promoted values, the result back as float.
inline float power(double base, double exponent) { return static_cast<float>(std::pow(base, exponent)); }

float bounceOut(float t) {
    const float k = 7.5625f;
    const float d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

float bounceIn(float t) { return 1 - bounceOut(1 - t); }

// The exact comparisons with 0 and 1 are meant: only the very ends are fixed.
float elasticIn(float t) {
    if (t == 0.0f || t == 1.0f) return t;
    return static_cast<float>(-std::pow(2.0, 10.0 * t - 10.0) * std::sin((t * 10.0 - 10.75) * (2.0 * PI / 3.0)));
}

float elasticOut(float t) {
    if (t == 0.0f || t == 1.0f) return t;
    return static_cast<float>(std::pow(2.0, -10.0 * t) * std::sin((t * 10.0 - 0.75) * (2.0 * PI / 3.0)) + 1.0);
}

// The "in-out" shape shared by the power families: 2^(n-1) t^n, then the
// mirrored half 1 - (2 - 2t)^n / 2. t = 0.5 takes the second half.
inline float inOutPower(float t, double n) {
    return t < 0.5f ? power(2.0, n - 1) * power(t, n) : 1 - power(2.0 - 2.0 * t, n) / 2;
}
}  // namespace OrivelCurves

// The named curve, or the identity for a name the table does not hold.
std::function<float(float)> பெறு_அசைவூட்ட_வளைவு(const std::string& curveName) {
    using namespace OrivelCurves;
    static const std::unordered_map<std::string, std::function<float(float)>> curveMap = {
        {"சாதாரண", [](float t) { return t; }},
        {"இயல்பான", [](float t) { return t * t * (3 - 2 * t); }},
        {"மெது_தொடக்கம்", [](float t) { return t * t; }},
        {"மெது_முடிவு", [](float t) { return 1 - (1 - t) * (1 - t); }},
        {"மெது_மாற்றம்", [](float t) { return inOutPower(t, 2); }},
        {"அலை_தொடக்கம்", [](float t) { return static_cast<float>(1 - std::cos(t * PI / 2.0)); }},
        {"அலை_முடிவு", [](float t) { return static_cast<float>(std::sin(t * PI / 2.0)); }},
        {"அலை_மாற்றம்", [](float t) { return static_cast<float>(-(std::cos(PI * t) - 1) / 2.0); }},
        {"அழுத்த_தொடக்கம்", [](float t) { return t * t; }},
        {"அழுத்த_முடிவு", [](float t) { return 1 - (1 - t) * (1 - t); }},
        {"அழுத்த_மாற்றம்", [](float t) { return inOutPower(t, 2); }},
        {"கன_தொடக்கம்", [](float t) { return t * t * t; }},
        {"கன_முடிவு", [](float t) { return 1 - power(1 - t, 3); }},
        {"கன_மாற்றம்", [](float t) { return inOutPower(t, 3); }},
        {"வேக_தொடக்கம்", [](float t) { return power(t, 4); }},
        {"வேக_முடிவு", [](float t) { return 1 - power(1 - t, 4); }},
        {"வேக_மாற்றம்", [](float t) { return inOutPower(t, 4); }},
        {"அதிவேக_தொடக்கம்", [](float t) { return power(t, 5); }},
        {"அதிவேக_முடிவு", [](float t) { return 1 - power(1 - t, 5); }},
        {"அதிவேக_மாற்றம்", [](float t) { return inOutPower(t, 5); }},
        {"பாய்_தொடக்கம்", [](float t) { return t == 0.0f ? 0.0f : power(2.0, 10.0 * t - 10.0); }},
        {"பாய்_முடிவு", [](float t) { return t == 1.0f ? 1.0f : 1 - power(2.0, -10.0 * t); }},
        {"பாய்_மாற்றம்",
         [](float t) {
             if (t == 0.0f) return 0.0f;
             if (t == 1.0f) return 1.0f;
             return t < 0.5f ? power(2.0, 20.0 * t - 10.0) / 2 : (2 - power(2.0, 10.0 - 20.0 * t)) / 2;
         }},
        {"வட்ட_தொடக்கம்", [](float t) { return static_cast<float>(1 - std::sqrt(1.0 - t * t)); }},
        {"வட்ட_முடிவு", [](float t) { return static_cast<float>(std::sqrt(1.0 - (t - 1.0) * (t - 1.0))); }},
        {"வட்ட_மாற்றம்",
         [](float t) {
             return static_cast<float>(t < 0.5f ? (1 - std::sqrt(1.0 - 4.0 * t * t)) / 2
                                                : (std::sqrt(1.0 - (2.0 - 2.0 * t) * (2.0 - 2.0 * t)) + 1) / 2);
         }},
        {"பின்வாங்கல்_தொடக்கம்",
         [](float t) {
             const float s = 1.70158f;
             return t * t * ((s + 1) * t - s);
         }},
        {"பின்வாங்கல்_முடிவு",
         [](float t) {
             const float s = 1.70158f;
             float u = t - 1;
             return u * u * ((s + 1) * u + s) + 1;
         }},
        {"பின்வாங்கல்_மாற்றம்",
         [](float t) {
             const float s = 1.70158f * 1.525f;
             float u = 2 * t;
             if (u < 1) return 0.5f * u * u * ((s + 1) * u - s);
             float v = u - 2;
             return 0.5f * (v * v * ((s + 1) * v + s) + 2);
         }},
        {"துள்ளல்_தொடக்கம்", [](float t) { return bounceIn(t); }},
        {"துள்ளல்", [](float t) { return bounceOut(t); }},
        {"துள்ளல்_மாற்றம்",
         [](float t) { return t < 0.5f ? bounceIn(2 * t) * 0.5f : bounceOut(2 * t - 1) * 0.5f + 0.5f; }},
        {"மீட்சி_தொடக்கம்", [](float t) { return elasticIn(t); }},
        {"மீட்சி", [](float t) { return elasticOut(t); }},
        {"மீட்சி_மாற்றம்",
         [](float t) { return t < 0.5f ? elasticIn(2 * t) * 0.5f : elasticOut(2 * t - 1) * 0.5f + 0.5f; }},
        {"வேகம்_குறை", [](float t) { return 1 - (1 - t) * (1 - t); }},
        {"வேக_மெது", [](float t) { return inOutPower(t, 3); }},
        {"நடு_மெது", [](float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }},
        {"பாய்ந்து_அமர்", [](float t) { return bounceOut(t); }},
        {"நிதான_முடிவு", [](float t) { return static_cast<float>(std::sin(t * PI / 2.0)); }},
        {"நிதான_தொடக்கம்", [](float t) { return static_cast<float>(1 - std::cos(t * PI / 2.0)); }},
        {"மின்_வேகம்", [](float t) { return power(t, 2.5); }},
        {"சீறு", [](float t) { return power(t, 4); }},
    };
    auto found = curveMap.find(curveName);
    if (found == curveMap.end()) return easeLinear;
    return found->second;
}

// The easing of one of the English or Tamil easing names, else the named
// curve ("linear", the parser's default, is neither: the identity).
std::function<float(float)> getEasingFunction(const std::string& curveName) {
    struct Easing {
        const char* names[3];
        float (*curve)(float);
    };
    static const Easing easings[] = {
        {{"ease_in", "easeIn", "மெதுவா_தொடங்கு"}, easeInQuad},
        {{"ease_out", "easeOut", "மெதுவா_முடி"}, easeOutQuad},
        {{"ease_in_out", "easeInOut", "மெதுவா_தொடங்கி_முடி"}, easeInOutQuad},
        {{"ease_in_cubic", "easeInCubic", nullptr}, easeInCubic},
        {{"ease_out_cubic", "easeOutCubic", nullptr}, easeOutCubic},
        {{"ease_in_out_cubic", "easeInOutCubic", nullptr}, easeInOutCubic},
    };
    for (const Easing& easing : easings)
        for (const char* name : easing.names)
            if (name && curveName == name) return easing.curve;
    return பெறு_அசைவூட்ட_வளைவு(curveName);
}

// One frame's step of an animation lasting durationMs: frames are counted
// at 60 a second whatever the real rate, so 1000 ms takes 60 frames; a
// duration of 0 or less jumps in one frame.
float _KovuraiProgressStep(float durationMs) {
    return durationMs > 0 ? (1.0f / 60.0f) / (durationMs / 1000.0f) : 1.0f;
}

// Moves the node's progress one frame forward, capped at 1.
void updateAnimationProgress(unsigned long long nodeId, float duration) {
    AnimationState& state = g_animationStates[nodeId];
    state.currentProgress = std::min(1.0f, state.currentProgress + _KovuraiProgressStep(duration));
}

// The value between startValue and targetValue for the node's progress
// after this frame's step, shaped by the curve.
float applyAnimation(unsigned long long nodeId, float duration, const std::string& curve, float startValue,
                     float targetValue) {
    updateAnimationProgress(nodeId, duration);
    return lerp(startValue, targetValue, getEasingFunction(curve)(g_animationStates[nodeId].currentProgress));
}

// Advances or rewinds the progress of node `id` by one frame and returns it.
// With the trigger "தானாக" / "auto" the animation runs forward once the
// widget has been in view (0 < y < winH - 50, both strict) and keeps running
// after it leaves; any other trigger runs forward exactly while `active`.
float updateProgress(unsigned long long id, std::string condition, bool active, float y, float winH,
                     float durationMs) {
    float step = _KovuraiProgressStep(durationMs);
    AnimationState& state = g_animationStates[id];
    bool forward = active;
    if (condition == "தானாக" || condition == "auto") {
        bool inView = y > 0 && y < winH - 50;
        if (inView || state.hasTriggered) state.hasTriggered = true;
        forward = state.hasTriggered;
    }
    state.currentProgress =
        forward ? std::min(1.0f, state.currentProgress + step) : std::max(0.0f, state.currentProgress - step);
    return state.currentProgress;
}

// The named easing or curve applied to t.
float getCurveValue(std::string name, float t) {
    return getEasingFunction(name)(t);
}
