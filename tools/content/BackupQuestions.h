#pragma once

#include <filesystem>

namespace marma::content {

/// Adds that many questions of the web service to the backup bank. Those fetched before a failure are saved too.
void GenerateBackupQuestions(const std::filesystem::path& folder, int count);

}  // namespace marma::content
