/*
 * Picks the database by the environment: without a URL a file in the temporary folder serves, and
 * with one a randomly named schema is created, then dropped with its contents on destruction.
 */
#include "tests/support/server/TestDatabase.h"

#include "server/store/Crypto.h"
#include "server/store/Database.h"

namespace marma::testing {
namespace {

std::string PostgresUrl() {
  const char* url = std::getenv("MARMA_TEST_POSTGRES");
  return url ? url : "";
}

void Administer(const std::string& statement) {
  server::Database(PostgresUrl()).Write([&](server::Transaction& db) { db.Execute(statement); });
}

}  // namespace

TestDatabase::TestDatabase() : _location(_folder.Path() / "marma.sqlite") {
  const std::string url = PostgresUrl();
  if (url.empty()) return;
  _schema = "test_" + server::RandomId();
  Administer("CREATE SCHEMA " + _schema);
  // %3D is an encoded '=', so the connection sets search_path to the new schema, and unqualified
  // table names resolve inside it.
  _location = url + (url.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + _schema;
}

TestDatabase::~TestDatabase() {
  if (!_schema.empty()) Administer("DROP SCHEMA " + _schema + " CASCADE");
}

}  // namespace marma::testing
