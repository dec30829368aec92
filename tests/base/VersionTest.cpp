/*
 * Checks that the product name and version constants and macros agree and form the expected title.
 */
#include "Version.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Version, ComesFromTheProject)
{
    EXPECT_EQ(std::string(HueHarvesterProductName), "HueHarvester");
    EXPECT_EQ(std::string(HueHarvesterVersion), "3.4");
    EXPECT_EQ(std::string(HH_PRODUCT_NAME " " HH_VERSION), "HueHarvester 3.4");
}

} // namespace
