#pragma once

#include <filesystem>

namespace marma::content {

/// Adds that many questions of the web service to the backup bank. Those fetched before a failure are saved too.
/// `anew` empties the bank first, to draw all of it again from the whole of the server's; then a failure leaves the
/// bank as it was.
void GenerateBackupQuestions(const std::filesystem::path& folder, int count, bool anew);

}  // namespace marma::content
