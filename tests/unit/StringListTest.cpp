/*
 * Checks StringList's index checks and change stamp, and ErrorBoxText's full-stop rule. An
 * out-of-range Get, Delete or Insert must throw an Error whose message carries the rejected index,
 * and must leave the items as they were. Insert also accepts the current count as an index, which
 * appends, and every change moves ChangeStamp.
 */
#include <gtest/gtest.h>

#include "base/Error.h"
#include "base/StringList.h"

namespace quendrix {
namespace {

TEST(StringList, RejectsIndexOutsideRangeAndStaysUnchanged) {
  StringList list;
  list.Add("a");
  list.Add("b");
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* message;
  };
  const Case cases[] = {
      {"get -1", [&] { list.Get(-1); }, "Der Index der Liste überschreitet das Maximum (-1)"},
      {"get count", [&] { list.Get(2); }, "Der Index der Liste überschreitet das Maximum (2)"},
      {"delete -1", [&] { list.Delete(-1); }, "Der Index der Liste überschreitet das Maximum (-1)"},
      {"insert past end", [&] { list.Insert(3, "x"); }, "Der Index der Liste überschreitet das Maximum (3)"},
      {"insert -1", [&] { list.Insert(-1, "x"); }, "Der Index der Liste überschreitet das Maximum (-1)"},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      // Reached only when the call returned normally, since a thrown Error jumps past it to the
      // catch.
      ADD_FAILURE() << c.what << " raised nothing";
    } catch (const Error& e) {
      EXPECT_STREQ(e.what(), c.message) << c.what;
    }
    // Checked after every case, throwing or not, so a call that changed the list before rejecting
    // the index is caught.
    EXPECT_EQ(list.Items(), (std::vector<std::string>{"a", "b"})) << c.what;
  }
}

TEST(StringList, InsertAtEndAndChangeStampMovesOnEveryChange) {
  StringList list;
  auto stamp = list.ChangeStamp();
  list.Insert(0, "b");
  list.Insert(0, "a");
  // Index 2 equals the count here, so this appends, while 3 with a count of 2 was rejected above.
  list.Insert(2, "c");
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_NE(list.ChangeStamp(), stamp);
  stamp = list.ChangeStamp();
  list.Delete(1);
  EXPECT_NE(list.ChangeStamp(), stamp);
  stamp = list.ChangeStamp();
  list.Clear();
  EXPECT_NE(list.ChangeStamp(), stamp);
  EXPECT_EQ(list.Count(), 0);
}

TEST(ErrorBox, AppendsFullStopOnlyAfterCharactersSortingAfterIt) {
  EXPECT_EQ(ErrorBoxText("nach C:\\Q.INI kann nicht geschrieben werden"),
            "nach C:\\Q.INI kann nicht geschrieben werden.");
  EXPECT_EQ(ErrorBoxText("Maximum (-1)"), "Maximum (-1)");  // ')' sorts before '.'
  EXPECT_EQ(ErrorBoxText("done."), "done.");
  // A character beyond ASCII sorts after the full stop, so it gets one.
  EXPECT_EQ(ErrorBoxText("ends in ü"), "ends in ü.");
  // Empty text gets no full stop.
  EXPECT_EQ(ErrorBoxText(""), "");
}

}  // namespace
}  // namespace quendrix
