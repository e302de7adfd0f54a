// The browser's Unicode data for the game's text drawing
// (platform/web/browser_unicode.cpp): a character's script, and where a line
// may start or a character ends, as UTF-8 byte offsets.
var BrindletonUnicode = {
  // The same order as the game's list.
  scriptNames: ["Common", "Inherited", "Unknown", "Latin", "Thai", "Devanagari", "Han", "Hiragana", "Katakana",
                "Hangul", "Bopomofo", "Cyrillic", "Greek", "Arabic", "Hebrew"],
  unknownIndex: 2,

  scriptIndex: function (codePoint) {
    if (!this.scripts) {
      this.scripts = this.scriptNames.map(function (name) {
        return name === "Unknown" ? null : new RegExp("^\\p{Script=" + name + "}$", "u");
      });
    }
    var character = String.fromCodePoint(codePoint);
    for (var i = 0; i < this.scripts.length; ++i) {
      if (this.scripts[i] && this.scripts[i].test(character)) return i;
    }
    return this.unknownIndex;
  },

  // A new line may start after spaces, or between the words of a script written
  // without them, but never at closing punctuation; every segment for characters.
  segmentEnds: function (text, lines, japanese) {
    var segmenter = new Intl.Segmenter(japanese ? "ja" : undefined, {granularity: lines ? "word" : "grapheme"});
    var closing = /^[\p{Pe}\p{Pf}\p{Po}ー々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ]/u;
    var endsInSpace = /\s$/u;
    var unspaced = /[\p{Script=Han}\p{Script=Hiragana}\p{Script=Katakana}\p{Script=Thai}]/u;
    var offsets = [];
    var bytes = 0;
    var previous = "";
    for (var part of segmenter.segment(text)) {
      var segment = part.segment;
      if (bytes > 0) {
        var starts = !lines || endsInSpace.test(previous) ||
                     ((unspaced.test(segment) || unspaced.test(previous)) && !closing.test(segment));
        if (starts) offsets.push(bytes);
      }
      bytes += new TextEncoder().encode(segment).length;
      previous = segment;
    }
    offsets.push(bytes);
    return offsets;
  },
};
