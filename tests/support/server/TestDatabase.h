#pragma once

#include "tests/support/Testing.h"

namespace marma::testing {

/// An empty database that is removed afterwards: an SQLite file, or, when `MARMA_TEST_POSTGRES` holds a URL, a schema
/// of its own in that PostgreSQL database.
class TestDatabase {
 public:
  TestDatabase();
  ~TestDatabase();

  /// As `--database` takes it.
  const std::string& Location() const { return _location; }

 private:
  TemporaryFolder _folder;
  std::string _schema;
  std::string _location;
};

}  // namespace marma::testing
