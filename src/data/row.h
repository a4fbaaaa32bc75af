// What every row type is made of: the types a column may have, and the list through which the loader fills it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/stat.h"

// Lists a row's fields in the order of its file's columns.
#define MIRELO_COLUMNS(...)                                    \
    static constexpr std::string_view kColumns = #__VA_ARGS__; \
    void VisitCells(auto&& visit) {                            \
        visit(__VA_ARGS__);                                    \
    }
