#pragma once

#include <cstdint>
#include <string_view>

namespace Scrapfur::Table {

/// How a fighter or gun is obtained. Stored in the tables by number.
enum class UnlockType : int32_t { Free = 0, Coin = 1, Diamond = 2, AD = 3, Hide = 4 };

enum class QualityType : int32_t { Normal = 0, Epic = 1, Legend = 2 };

/// The two currencies; member names are lower-case on purpose (analytics use them as text).
enum class ResourcesType : int32_t { coin = 0, diamond = 1 };

std::string_view NameOf(UnlockType type);
std::string_view NameOf(QualityType type);
std::string_view NameOf(ResourcesType type);

} // namespace Scrapfur::Table
