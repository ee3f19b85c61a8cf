/*
 * Picks the database backend from the URL's prefix and hands the caller sole ownership of it,
 * behind the Storage interface.
 */
#include "Storage.h"

#include "PostgresStorage.h"
#include "SqliteStorage.h"

namespace board {

namespace {
constexpr int kPostgresConnections = 8;
}

std::unique_ptr<Storage> openStorage(const std::string& url) {
    if (url.starts_with("sqlite:")) {
        // Drops the 7-character prefix: "sqlite:board.db" opens "board.db".
        return std::make_unique<SqliteStorage>(url.substr(7));
    }
    if (url.starts_with("postgresql://") || url.starts_with("postgres://")) {
        return std::make_unique<PostgresStorage>(url, kPostgresConnections);
    }
    throw StorageError("the database is sqlite:PATH or postgresql://...: " + url);
}

}  // namespace board
