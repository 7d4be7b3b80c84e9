#include "engine/date.h"

#include <gtest/gtest.h>

namespace amorine {
namespace {

TEST(Today, IsAPlausibleCalendarDate) {
  const Date today = Today();
  EXPECT_GE(today.year, 2024);
  EXPECT_GE(today.month, 1);
  EXPECT_LE(today.month, 12);
  EXPECT_GE(today.day, 1);
  EXPECT_LE(today.day, 31);
}

}  // namespace
}  // namespace amorine
