/*
 * Makes a 2048-bit RSA key and an X.509 certificate signed with that same key, both owned by the
 * returned struct's smart pointers.
 */
#include "SelfSignedCertificate.h"

namespace services {

SelfSignedCertificate MakeSelfSignedCertificate() {
  SelfSignedCertificate made;
  made.key.reset(EVP_RSA_gen(2048));
  made.certificate.reset(X509_new());
  X509* x509 = made.certificate.get();
  if (!made.key || !x509) return {};
  // The field counts from zero, so 2 means X.509 version 3.
  X509_set_version(x509, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
  X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
  X509_gmtime_adj(X509_getm_notAfter(x509), 7L * 24 * 3600);
  X509_set_pubkey(x509, made.key.get());
  X509_NAME* name = X509_get_subject_name(x509);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are one name, as self-signing needs.
  X509_set_issuer_name(x509, name);
  if (X509_sign(x509, made.key.get(), EVP_sha256()) == 0) return {};
  return made;
}

}  // namespace services
