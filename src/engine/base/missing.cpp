/*
 * Keeps one set of reported names, so that each is logged once until TakeMissing empties the set,
 * after which it is logged anew.
 */
#include "engine/base/missing.h"

#include <utility>

#include <spdlog/spdlog.h>

namespace mirelo {
namespace {

std::set<std::string> missing;

}  // namespace

void ReportMissing(std::string_view kind, std::string_view name) {
    const auto [entry, isNew] = missing.insert(fmt::format("{} {}", kind, name));
    if (isNew) spdlog::warn("missing {}", *entry);
}

std::set<std::string> TakeMissing() {
    return std::exchange(missing, {});
}

}  // namespace mirelo
