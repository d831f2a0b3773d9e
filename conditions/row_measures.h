#pragma once

#include <cstdint>
#include <span>

namespace xuanhao {

// Measures of a row the conditions test, computed plainly.
std::int64_t SpanOf(std::span<const std::int32_t> row);        // greatest member minus least
std::int64_t LongestRunOf(std::span<const std::int32_t> row);  // longest run of consecutive distinct values
std::int64_t AcValueOf(std::span<const std::int32_t> row);     // distinct positive differences minus (members - 1)

}  // namespace xuanhao
