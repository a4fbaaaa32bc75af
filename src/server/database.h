// The backend's SQLite file: its schema, and statements that are prepared once and take values only as parameters.
#pragma once

#include <filesystem>
#include <functional>
#include <unordered_map>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/VariadicBind.h>

#include "server/protocol.h"

namespace mirelo {

// A player's row number. It never leaves the server.
using PlayerKey = int64_t;

// The rows of one query, before the first until Next is called.
class Rows {
public:
    explicit Rows(SQLite::Statement& statement) : statement(statement) {}
    Rows(const Rows&) = delete;
    ~Rows() { statement.tryReset(); }

    bool Next() { return statement.executeStep(); }
    std::string Text(int column) const { return statement.getColumn(column).getString(); }
    // Valid until the next call of Next.
    std::string_view View(int column) const {
        const SQLite::Column value = statement.getColumn(column);
        return {static_cast<const char*>(value.getBlob()), static_cast<size_t>(value.getBytes())};
    }
    int64_t Integer(int column) const { return statement.getColumn(column).getInt64(); }
    // All the remaining rows of a query for keys and texts.
    DataEntries ToEntries();

private:
    SQLite::Statement& statement;
};

class Database {
public:
    explicit Database(const std::filesystem::path& file);

    Rows Query(const char* sql, const auto&... values) { return Rows(Bind(sql, values...)); }
    // Returns the number of rows changed.
    int Execute(const char* sql, const auto&... values) {
        Query(sql, values...).Next();
        return connection.getChanges();
    }
    // The one number that the query gives, or 0 if it gives no row.
    int64_t Number(const char* sql, const auto&... values) {
        Rows rows = Query(sql, values...);
        return rows.Next() ? rows.Integer(0) : 0;
    }

    // All of the work or, if it throws, none. The outermost call returns only when its changes are on disk.
    void Atomically(const std::function<void()>& work);

private:
    SQLite::Statement& Bind(const char* sql, const auto&... values) {
        SQLite::Statement& statement = statements.try_emplace(sql, connection, sql).first->second;
        SQLite::bind(statement, values...);
        return statement;
    }
    bool InTransaction() const;

    SQLite::Database connection;
    std::unordered_map<const char*, SQLite::Statement> statements;  // By the address of the literal.
    int depth = 0;
};

}  // namespace mirelo
