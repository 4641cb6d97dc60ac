// The website's dialog, registered under its class name.
#pragma once

namespace club {

class DialoogRegister;

void RegistreerWebsiteDialogen(DialoogRegister& r);

} // namespace club
