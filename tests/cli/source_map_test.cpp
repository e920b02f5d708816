// The source map of a bundle: base-64 VLQ values, base 64, JSON strings,
// and the mappings that tie generated lines to source lines.
#include "SourceMap.h"

#include <gtest/gtest.h>

namespace {

TEST(SourceMap, EncodesValuesAsBase64Vlq) {
  EXPECT_EQ(encodeVlq(0), "A");
  EXPECT_EQ(encodeVlq(1), "C");
  EXPECT_EQ(encodeVlq(-1), "D");
  EXPECT_EQ(encodeVlq(15), "e");
  EXPECT_EQ(encodeVlq(-15), "f");
  EXPECT_EQ(encodeVlq(16), "gB");   // the first digit carries the continuation bit
  EXPECT_EQ(encodeVlq(-16), "hB");
  EXPECT_EQ(encodeVlq(511), "+f");
  EXPECT_EQ(encodeVlq(512), "ggB");
  EXPECT_EQ(encodeVlq(123456789), "qxmvrH");
}

TEST(SourceMap, EncodesBase64WithPadding) {
  EXPECT_EQ(encodeBase64(""), "");
  EXPECT_EQ(encodeBase64("f"), "Zg==");
  EXPECT_EQ(encodeBase64("fo"), "Zm8=");
  EXPECT_EQ(encodeBase64("foo"), "Zm9v");
  EXPECT_EQ(encodeBase64("foobar"), "Zm9vYmFy");
  EXPECT_EQ(encodeBase64("\xff\xfe"), "//4=");
}

TEST(SourceMap, QuotesJsonStrings) {
  EXPECT_EQ(jsonString("a\"b\\c"), "\"a\\\"b\\\\c\"");
  EXPECT_EQ(jsonString("x\ny\r\tz"), "\"x\\ny\\r\\tz\"");
  EXPECT_EQ(jsonString(std::string("\x01", 1)), "\"\\u0001\"");
  EXPECT_EQ(jsonString("Modèle"), "\"Modèle\"");
}

TEST(SourceMap, MapsLinesRelativeToTheSegmentBefore) {
  TSourceMap map("b.js");
  EXPECT_EQ(map.addSource("A.bas", "x = 1\n"), 0u);
  EXPECT_EQ(map.addSource("B.bas", "y"), 1u);
  map.map(2, 0, 4);  // line 3 from A line 5
  map.map(3, 0, 5);
  map.map(5, 1, 0);  // back to B's first line
  map.map(6, 0, 4);
  EXPECT_EQ(map.json(),
            "{\"version\":3,\"file\":\"b.js\",\"sources\":[\"A.bas\",\"B.bas\"],"
            "\"sourcesContent\":[\"x = 1\\n\",\"y\"],\"names\":[],"
            "\"mappings\":\";;AAIA;AACA;;ACLA;ADIA\"}");
}

TEST(SourceMap, AnEmptyMapMapsNothing) {
  const TSourceMap map("b.js");
  EXPECT_EQ(map.json(),
            "{\"version\":3,\"file\":\"b.js\",\"sources\":[],\"sourcesContent\":[],"
            "\"names\":[],\"mappings\":\"\"}");
}

TEST(SourceMap, CommentHoldsTheMapInBase64) {
  const TSourceMap map("b.js");
  EXPECT_EQ(map.comment(),
            "//# sourceMappingURL=data:application/json;charset=utf-8;base64," +
                encodeBase64(map.json()));
}

}  // namespace
