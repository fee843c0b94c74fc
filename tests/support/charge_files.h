// Charge files and query pages of any size.
#pragma once

#include "stand-ins/soap_server.h"

// A valid charge of the visit 5001, with all 24 fields in upload order.
Fields Charge(int number);

// Sets a field of a charge.
Fields With(Fields charge, const std::string& name, const std::string& value);

std::string ChargeFile(const std::vector<Fields>& charges);
std::string ChargeFile(int count);

// Answers a paged query's count and its pages for a list of `count` charges.
SoapServer::Handler ChargePages(int count);
