// Tokens: the records the lexer hands to the parser.
#pragma once

#include <string>

// Every kind keeps its explicit number: the parser, the syntax tree and the
// token dump used by the tests refer to kinds by these values.
enum class TokenType : int {
    KEYWORD = 0,
    IDENTIFIER = 1,
    NUMBER = 2,
    STRING = 3,
    CHAR = 4,
    BOOLEAN = 5,
    PRIVATE = 6,
    PERCENTAGE = 7,
    OPERATOR = 8,
    LPAREN = 9,
    RPAREN = 10,
    COLON = 11,
    QUESTION = 12,
    MEMBER_ACCESS = 13,  // never produced by the lexer
    DOT = 14,
    LBRACKET = 15,
    RBRACKET = 16,
    LBRACE = 17,
    RBRACE = 18,

    // Web application words.
    WEB_APP = 19,
    DATABASE_MANAGER = 20,
    FIREBASE_CONFIG = 21,
    HEADER = 22,
    BODY = 23,
    DEFINITION = 24,
    COLUMN = 25,
    ROW = 26,
    STACK = 27,
    WIDGET_RESERVED = 28,  // never produced
    LIST_VIEW = 29,
    GRID_VIEW = 30,
    CROSS_AXIS_COUNT = 31,
    BOX = 32,
    PADDING = 33,
    GAP = 34,
    HEIGHT = 35,
    WIDTH = 36,
    TEXT = 37,
    BUTTON = 38,
    STYLE = 39,
    BUTTON_STYLE = 40,
    BUTTON_BACKGROUND = 41,
    TEXT_COLOR = 42,
    RADIUS = 43,
    SHADOW = 44,
    ON_PRESS = 45,
    TEXT_BUTTON = 46,
    TEXT_BUTTON_STYLE = 47,
    CHECKBOX = 48,
    SWITCH = 49,
    RADIO = 50,
    SLIDER = 51,
    DROPDOWN = 52,
    IMAGE = 53,
    SOURCE = 54,
    BOX_STYLE = 55,
    BOX_BACKGROUND = 56,
    BACKGROUND = 57,
    RATIO = 58,
    EXPANDED = 59,
    FLEXIBLE = 60,
    SPACER = 61,
    SHARE = 62,
    AVATAR = 63,
    BORDER_COLOR = 64,
    BORDER_WIDTH = 65,
    ALERT = 66,
    BOTTOM_BAR = 67,
    BOTTOM_ITEM = 68,
    BOTTOM_BAR_SELECTED = 69,
    SELECTED_COLOR = 70,
    UNSELECTED_COLOR = 71,
    TABS = 72,
    TAB_ITEM = 73,
    TAB_SELECTED = 74,
    PAGE = 75,
    NAVIGATE = 76,
    TITLE = 77,
    TEXT_FIELD = 78,
    HINT = 79,
    REFRESH = 80,
    BACKGROUND_IMAGE = 81,
    BACKGROUND_VIDEO = 82,
    SNACK_BAR = 83,
    CARD = 84,
    CARD_STYLE = 85,
    LIST_TILE = 86,
    ELEVATION = 87,  // its word holds a letter the scanner rejects
    SEARCH_BAR = 88,
    SEARCH_HINT = 89,
    SEARCH_ICON = 90,
    CLEAR_ICON = 91,
    SEARCH_STYLE = 92,
    ALERT_STYLE = 93,
    FIELD_BACKGROUND = 94,
    FONT_SIZE = 95,
    RTDB_INSERT = 96,
    RTDB_UPDATE = 97,
    RTDB_DELETE = 98,
    RTDB_READ = 99,

    // Animation words.
    ANIMATION = 100,
    DURATION = 101,
    ANIMATION_KIND = 102,  // "வகை" is a statement keyword first
    TARGET = 103,
    TRIGGER = 104,
    APPEAR = 105,
    VANISH = 106,
    GROW = 107,
    SHRINK = 108,
    SLIDE_LEFT = 109,
    SLIDE_RIGHT = 110,
    SLIDE_UP = 111,
    SLIDE_DOWN = 112,
    ROTATE_CW = 113,
    ROTATE_CCW = 114,
    MOVE_X = 115,
    MOVE_Y = 116,
    ANIM_COLOR = 117,   // the web words answer first for these four
    ANIM_WIDTH = 118,
    ANIM_HEIGHT = 119,
    ANIM_RADIUS = 120,
    BOUNCE = 121,
    ELASTIC = 122,
    FADE_SLIDE = 123,
    FLY = 124,
    SLOW_TRANSITION = 125,
    PUSH_TRANSITION = 126,
    EXPAND_TRANSITION = 127,

    // Line structure and the remaining operators.
    INDENT = 128,
    DEDENT = 129,
    RESERVED = 130,         // never produced
    BIT_NOT = 131,
    ASSIGN_RESERVED = 132,  // never produced
    INCREMENT = 133,        // never produced: the operator words answer first
    DECREMENT = 134,        // never produced: the operator words answer first
    ASSIGN_OP = 135,
    INC_DEC = 136,          // never produced
    UNARY_PLUS = 137,
    UNARY_MINUS = 138,
    NEWLINE = 139,
    COMMA = 140,
    ASSIGN = 141,
    SKIP = 142,             // never produced
    STAR = 143,
    END_OF_FILE = 144,
};

// One token: its kind, its text (as written for words, numbers, strings and
// characters; fixed texts for the tokens the lexer makes up) and the 1-based
// line it belongs to.
struct Token {
    TokenType type = TokenType::END_OF_FILE;
    std::string value;
    int line = 0;
};
