// The property keys that the parser stores widget and header values under
// and that the widget code generator reads back. Both sides name a key
// through these constants, so a mistyped key fails to compile. Keys taken
// from the source as written (a user's `key : value`) are not listed.
#pragma once

namespace key {

// The prefix of a key written inside a widget's style group.
inline constexpr char STYLE_PREFIX[] = "style_";

// ----- every widget
inline constexpr char TEXT[] = "உரை";                 // first positional argument
inline constexpr char POSITIONAL_PREFIX[] = "arg";    // later positional arguments: "arg1", ...
inline constexpr char ON_PRESS[] = "அழுத்தினால்";
inline constexpr char ID_TAMIL[] = "அடையாளம்";
inline constexpr char ID_UPPER[] = "ID";
inline constexpr char ID_LOWER[] = "id";
inline constexpr char VISIBILITY_NAME[] = "காட்சி_பெயர்";

// ----- sizes and style
inline constexpr char WIDTH[] = "அகலம்";
inline constexpr char HEIGHT[] = "உயரம்";
inline constexpr char STYLE_WIDTH[] = "style_அகலம்";
inline constexpr char STYLE_HEIGHT[] = "style_உயரம்";
inline constexpr char SIZE[] = "அளவு";
inline constexpr char STYLE_SIZE[] = "style_அளவு";
inline constexpr char GAP[] = "இடைவெளி";
inline constexpr char SCROLLING[] = "உருளும்பட்டை";  // a column or row that scrolls
inline constexpr char RADIUS[] = "வளைவு";
inline constexpr char SHADOW[] = "நிழல்";
inline constexpr char BACKGROUND[] = "பின்னணி";
inline constexpr char STYLE_BACKGROUND[] = "style_பின்னணி";
inline constexpr char STYLE_TEXT_COLOUR[] = "style_எழுத்து_நிறம்";
inline constexpr char STYLE_COLOUR[] = "style_நிறம்";
inline constexpr char STYLE_RADIUS[] = "style_வளைவு";
inline constexpr char STYLE_SHADOW[] = "style_நிழல்";
inline constexpr char STYLE_HOVER_COLOUR[] = "style_மேம்படுத்தப்பட்ட_நிறம்";
inline constexpr char STYLE_BORDER_COLOUR[] = "style_கரை_நிறம்";
inline constexpr char STYLE_BORDER_WIDTH[] = "style_கரை_அளவு";

// ----- families with keys of their own
inline constexpr char FLEX[] = "flex";
inline constexpr char GRID_COLUMNS[] = "cols";
inline constexpr char GRID_COLUMNS_TAMIL[] = "குறுக்கு_எண்ணிக்கை";
inline constexpr char GRID_ROW_GAP[] = "v_gap";
inline constexpr char GRID_COLUMN_GAP[] = "h_gap";
inline constexpr char GRID_WIDTH[] = "width";
inline constexpr char GRID_HEIGHT[] = "height";
inline constexpr char RATIO[] = "ratio";
inline constexpr char SUBTITLE[] = "துணைத்_தலைப்பு";
inline constexpr char MESSAGE[] = "செய்தி";
inline constexpr char DURATION[] = "காலம்";

// ----- the page header
inline constexpr char PAGE[] = "பக்கம்";
inline constexpr char START_PAGE[] = "ஆரம்ப_பக்கம்";
inline constexpr char BACKGROUND_IMAGE[] = "பின்னணிபடம்";
inline constexpr char BACKGROUND_VIDEO[] = "பின்னணிகாணொளி";
inline constexpr char PAGE_TITLE[] = "இணைய_தலைப்பு";
inline constexpr char ICON[] = "சின்னம்";

}  // namespace key
