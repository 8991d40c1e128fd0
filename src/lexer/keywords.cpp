// The keyword tables and the look-up that decides the kind of every word.
#include <string>
#include <unordered_map>
#include <utility>

#include "builtins.h"
#include "lexer.h"
#include "statement_words.h"
#include "widget_kinds.h"

namespace {

using KeywordTable = std::unordered_map<std::string, TokenType>;

const KeywordTable OPERATOR_KEYWORDS = {
    {"கூட்டு", TokenType::OPERATOR},
    {"கழி", TokenType::OPERATOR},
    {"பெருக்கு", TokenType::OPERATOR},
    {"வகு", TokenType::OPERATOR},
    {"மீதி", TokenType::OPERATOR},
    {"சமம்", TokenType::OPERATOR},
    {"சமமில்லை", TokenType::OPERATOR},
    {"பெரிது", TokenType::OPERATOR},
    {"சிறிது", TokenType::OPERATOR},
    {"பெரிதுசமம்", TokenType::OPERATOR},
    {"சிறிதுசமம்", TokenType::OPERATOR},
    {"மற்றும்", TokenType::OPERATOR},
    {"அல்லது", TokenType::OPERATOR},
    {"இணை", TokenType::OPERATOR},
    {"பெருக்குஇருமை", TokenType::OPERATOR},
    {"கூட்டுஇருமை", TokenType::OPERATOR},
    {"வேறுஇருமை", TokenType::OPERATOR},
    {"இடதுஇருமை", TokenType::OPERATOR},
    {"வலதுஇருமை", TokenType::OPERATOR},
    {"ஒன்றுசேர்", TokenType::ASSIGN_OP},
    {"ஒன்றுகழி", TokenType::ASSIGN_OP},
};

const KeywordTable ASSIGN_KEYWORDS = {
    {"கூட்டிசேர்", TokenType::ASSIGN_OP},
    {"கழிசேர்", TokenType::ASSIGN_OP},
    {"பெருக்குசேர்", TokenType::ASSIGN_OP},
    {"வகுசேர்", TokenType::ASSIGN_OP},
    {"மீதிசேர்", TokenType::ASSIGN_OP},
    {"பெஇசேர்", TokenType::ASSIGN_OP},
    {"கூட்டுஇசேர்", TokenType::ASSIGN_OP},
    {"வேஇசேர்", TokenType::ASSIGN_OP},
    {"இடதுஇசேர்", TokenType::ASSIGN_OP},
    {"வலதுஇசேர்", TokenType::ASSIGN_OP},
};

// Never answers: the operator words hold both words and are asked first.
const KeywordTable INC_DEC_KEYWORDS = {
    {"ஒன்றுசேர்", TokenType::INCREMENT},
    {"ஒன்றுகழி", TokenType::DECREMENT},
};

// A repeated row adds nothing: the first row of a word stays. The widget
// words come from the widget kinds' table (WIDGET_KEYWORDS), the web
// application's block words from the statement words.
const KeywordTable WEB_KEYWORDS = {
    {"தரவுத்தளமேலாண்மை", TokenType::DATABASE_MANAGER},
    {"பயர்பேசு_அமைப்பு", TokenType::FIREBASE_CONFIG},
    {"அடையாளம்", TokenType::IDENTIFIER},
    {"குறுக்கு_எண்ணிக்கை", TokenType::CROSS_AXIS_COUNT},
    {"உயரம்", TokenType::HEIGHT},
    {"அகலம்", TokenType::WIDTH},
    {"பாணி", TokenType::STYLE},
    {"பொ_பாணி", TokenType::BUTTON_STYLE},
    {"பொபின்னணி", TokenType::BUTTON_BACKGROUND},
    {"எழுத்து_நிறம்", TokenType::TEXT_COLOR},
    {"வளைவு", TokenType::RADIUS},
    {"நிழல்", TokenType::SHADOW},
    {"அழுத்தினால்", TokenType::ON_PRESS},
    {"மூலம்", TokenType::SOURCE},
    {"பெட்டிபின்னணி", TokenType::BOX_BACKGROUND},
    {"பின்னணி", TokenType::BACKGROUND},
    {"விகிதம்", TokenType::RATIO},
    {"உருளும்பட்டை", TokenType::IDENTIFIER},
    {"கிஉருளும்பட்டை", TokenType::IDENTIFIER},
    {"கரை_நிறம்", TokenType::BORDER_COLOR},
    {"கரை_அளவு", TokenType::BORDER_WIDTH},
    {"அடிப்பகுதிதேர்வு", TokenType::BOTTOM_BAR_SELECTED},
    {"தேர்வு_நிறம்", TokenType::SELECTED_COLOR},
    {"தேர்வற்ற_நிறம்", TokenType::UNSELECTED_COLOR},
    {"தத்தல்_தேர்வு", TokenType::TAB_SELECTED},
    {"தலைப்பு", TokenType::TITLE},
    {"குறிப்பு", TokenType::HINT},
    {"நிறம்", TokenType::BACKGROUND},
    {"உரைபாணி", TokenType::STYLE},
    {"தடிமன்", TokenType::STYLE},
    {"எழுத்துரு", TokenType::SOURCE},
    {"உரைசீரமைப்பு", TokenType::STYLE},
    {"அடிக்குறிப்பு", TokenType::STYLE},
    {"அளவு", TokenType::HEIGHT},
    {"உரைபொ_பாணி", TokenType::TEXT_BUTTON_STYLE},
    {"பின்னணிபடம்", TokenType::BACKGROUND_IMAGE},
    {"பின்னணிகாணொளி", TokenType::BACKGROUND_VIDEO},
    {"எலிவேஷன்", TokenType::ELEVATION},
    {"தேடல்_குறிப்பு", TokenType::SEARCH_HINT},
    {"தேடல்_படம்", TokenType::SEARCH_ICON},
    {"அழி_படம்", TokenType::CLEAR_ICON},
    {"எச்சரிக்கை_பாணி", TokenType::ALERT_STYLE},
    {"களப்பின்னணி", TokenType::FIELD_BACKGROUND},
    {"எழுத்தளவு", TokenType::FONT_SIZE},
    {"நிகழ்நேர.தரவுசேர்", TokenType::RTDB_INSERT},
    {"நிகழ்நேர.தரவுமாற்று", TokenType::RTDB_UPDATE},
    {"நிகழ்நேர.தரவுபடி", TokenType::RTDB_READ},
    {"நிகழ்நேர.தரவுஅழி", TokenType::RTDB_DELETE},
    {"நிகழ்நேர.தரவுஅழி", TokenType::RTDB_DELETE},
};

const KeywordTable ANIMATION_KEYWORDS = {
    {"அசைவூட்டம்", TokenType::ANIMATION},
    {"காலம்", TokenType::DURATION},
    {"வகை", TokenType::ANIMATION_KIND},
    {"இலக்கு", TokenType::TARGET},
    {"நிலைமை", TokenType::TRIGGER},
    {"சுட்டி_மேல்", TokenType::TRIGGER},
    {"தெளிவு", TokenType::APPEAR},
    {"மறைவு", TokenType::VANISH},
    {"விரிவு", TokenType::GROW},
    {"சுருக்கம்", TokenType::SHRINK},
    {"இடது_நழுவு", TokenType::SLIDE_LEFT},
    {"வலது_நழுவு", TokenType::SLIDE_RIGHT},
    {"மேல்_நழுவு", TokenType::SLIDE_UP},
    {"கீழ்_நழுவு", TokenType::SLIDE_DOWN},
    {"வலஞ்சுழி", TokenType::ROTATE_CW},
    {"இடஞ்சுழி", TokenType::ROTATE_CCW},
    {"கி_நகர்வு", TokenType::MOVE_X},
    {"நெ_நகர்வு", TokenType::MOVE_Y},
    {"நிறம்", TokenType::ANIM_COLOR},
    {"அகலம்", TokenType::ANIM_WIDTH},
    {"உயரம்", TokenType::ANIM_HEIGHT},
    {"வளைவு", TokenType::ANIM_RADIUS},
    {"துள்ளல்", TokenType::BOUNCE},
    {"மீட்சி", TokenType::ELASTIC},
    {"மங்குநழுவு", TokenType::FADE_SLIDE},
    {"பறக்கும்", TokenType::FLY},
    {"மெல்ல_மாறு", TokenType::SLOW_TRANSITION},
    {"தள்ளி_மாறு", TokenType::PUSH_TRANSITION},
    {"விரிந்து_மாறு", TokenType::EXPAND_TRANSITION},
};

// The words asked before every table, after the statement words and the
// built-ins' words.
const std::pair<const char*, TokenType> FIXED_WORDS[] = {
    {"ரகசிய", TokenType::PRIVATE},
    {"ரகசியம்", TokenType::PRIVATE},
    {"புதுப்பி", TokenType::REFRESH},
    {"சுட்டி_மேல்", TokenType::TRIGGER},
    {"மூலம்", TokenType::KEYWORD},
    {"எதிர்இருமை", TokenType::BIT_NOT},
    {"மெய்", TokenType::BOOLEAN},
    {"பொய்", TokenType::BOOLEAN},
    {"உரைசீரமைப்பு", TokenType::IDENTIFIER},
    {"அடையாளம்", TokenType::IDENTIFIER},
    {"மிகை", TokenType::UNARY_PLUS},
    {"குறை", TokenType::UNARY_MINUS},
};

// Each word of a widget kind that the lexer gives a kind of its own.
KeywordTable widgetKeywords() {
    KeywordTable table;
    for (const WidgetKind& kind : widgetKinds())
        for (const WidgetWord& word : kind.words)
            if (word.text && word.token != TokenType::IDENTIFIER) table.emplace(word.text, word.token);
    return table;
}

const KeywordTable WIDGET_KEYWORDS = widgetKeywords();

// The tables after the fixed words, in the order they are asked.
const KeywordTable* const LOOKUP_ORDER[] = {
    &WEB_KEYWORDS,      &WIDGET_KEYWORDS, &ANIMATION_KEYWORDS,
    &OPERATOR_KEYWORDS, &ASSIGN_KEYWORDS, &INC_DEC_KEYWORDS,
};

}  // namespace

// The statement words (statement_words.def), the built-ins' words that the
// lexer gives a kind (builtins.def), the fixed words and the tables folded
// into one index, made once. A word keeps the kind of the first place that
// holds it, as the lookup order says.
const KeywordTable& keywordKinds() {
    static const KeywordTable index = [] {
        KeywordTable made;
        for (const StatementWord& word : statementWords()) made.emplace(word.text, word.token);
        for (const BuiltinWord& word : builtinWords())
            if (word.token != TokenType::IDENTIFIER) made.emplace(word.text, word.token);
        for (const auto& fixed : FIXED_WORDS) made.emplace(fixed.first, fixed.second);
        for (const KeywordTable* table : LOOKUP_ORDER) {
            for (const auto& entry : *table) made.emplace(entry);
        }
        return made;
    }();
    return index;
}

TokenType Lexer::lookupKeyword(const std::string& word) const {
    auto found = keywordKinds().find(word);
    return found != keywordKinds().end() ? found->second : TokenType::IDENTIFIER;
}
