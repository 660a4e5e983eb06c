// A stand-in for the board maker's driver library: it exports the 33 entry points that the binding
// looks up, so the program and its tests can run without the hardware. Only GetNumCards answers
// something meaningful; the rest report an idle, absent card and never touch a port.
//
// ZENKWDM_STANDIN_CARDS sets the number of installed cards GetNumCards reports (default 1).
// Built with STANDIN_WITHOUT_RELOUTPORTDWORD it leaves RelOutPortDWord out, to stand for a library
// that lacks one entry point.
#include <cstdint>
#include <cstdlib>

namespace {
constexpr std::uint8_t kFloatingBus = 0xFF;  // what reading an unused I/O port gives
}

extern "C" {

std::int32_t GetNumCards() {
  const char* cards = std::getenv("ZENKWDM_STANDIN_CARDS");
  return cards ? static_cast<std::int32_t>(std::strtol(cards, nullptr, 10)) : 1;
}

// Card queries: no card answers.
std::int32_t QueryCardInfo(std::int32_t, std::uint32_t* deviceId, std::uint32_t* base, std::uint32_t* irq) {
  if (deviceId) *deviceId = 0;
  if (base) *base = 0;
  if (irq) *irq = 0;
  return 0;
}
std::uint32_t QueryBARBase(std::int32_t, std::int32_t) { return 0; }

// Interrupts: there are none to wait for.
std::int32_t WaitForIRQ(std::int32_t) { return 0; }
std::int32_t COSWaitForIRQ(std::int32_t, std::uint32_t, void*) { return 0; }
std::int32_t WDGHandleIRQ(std::int32_t, std::uint32_t) { return 0; }
std::int32_t AbortRequest(std::int32_t) { return 0; }
std::int32_t CloseCard(std::int32_t) { return 0; }

// Watchdog: accepts every command and reports a cool, quiet card.
double WDGInit(std::int32_t) { return 0; }
double WDGSetTimeout(double milliseconds, double) { return milliseconds; }
double WDGSetResetDuration(double milliseconds, double) { return milliseconds; }
std::uint16_t WDGPet(std::int32_t) { return 0; }
double WDGReadTemp() { return 25.0; }
std::uint16_t WDGReadStatus() { return 0; }
std::uint16_t WDGStart() { return 0; }
std::uint16_t WDGStop() { return 0; }
std::uint16_t EmergencyReboot() { return 0; }

// Port access by absolute address: reads see a floating bus, writes go nowhere.
std::uint8_t InPortB(std::uint32_t) { return kFloatingBus; }
std::uint16_t OutPortB(std::uint32_t, std::uint8_t) { return 0; }
std::uint16_t InPort(std::uint32_t) { return 0xFFFF; }
std::uint16_t OutPort(std::uint32_t, std::uint16_t) { return 0; }
std::uint32_t InPortL(std::uint32_t) { return 0xFFFFFFFF; }
std::uint16_t OutPortL(std::uint32_t, std::uint32_t) { return 0; }
std::uint32_t InPortDWord(std::uint32_t) { return 0xFFFFFFFF; }
std::uint16_t OutPortDWord(std::uint32_t, std::uint32_t) { return 0; }

// Port access relative to the card's base address: the same.
std::uint8_t RelInPortB(std::uint32_t) { return kFloatingBus; }
std::uint16_t RelOutPortB(std::uint32_t, std::uint8_t) { return 0; }
std::uint16_t RelInPort(std::uint32_t) { return 0xFFFF; }
std::uint16_t RelOutPort(std::uint32_t, std::uint16_t) { return 0; }
std::uint32_t RelInPortL(std::uint32_t) { return 0xFFFFFFFF; }
std::uint16_t RelOutPortL(std::uint32_t, std::uint32_t) { return 0; }
std::uint32_t RelInPortDWord(std::uint32_t) { return 0xFFFFFFFF; }
#ifndef STANDIN_WITHOUT_RELOUTPORTDWORD
std::uint16_t RelOutPortDWord(std::uint32_t, std::uint32_t) { return 0; }
#endif

}  // extern "C"
