// A prefecture's insurance scheme on a good day, with one hospital, one operator and one patient.
#pragma once

#include "stand-ins/soap_server.h"

inline constexpr char kOperator[] = "op7";
inline constexpr char kPassword[] = "s3cret";

// The reply to a successful login.
Fields LoginFields();

Reply SchemeReply(const SoapRequest& request);
