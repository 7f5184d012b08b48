#pragma once

#include <filesystem>

namespace services {

// Writes a fresh key and a self-signed certificate for 127.0.0.1 as PEM files; false when it cannot.
bool WriteSelfSignedCertificate(const std::filesystem::path& certificate, const std::filesystem::path& key);

}  // namespace services
