#pragma once

#include <memory>

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace services {

struct SelfSignedCertificate {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{nullptr, EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> certificate{nullptr, X509_free};
};

// A fresh key and a self-signed certificate for 127.0.0.1, held in memory only: several servers started at
// once never share or overwrite each other's files. Empty members when it cannot be made.
SelfSignedCertificate MakeSelfSignedCertificate();

}  // namespace services
