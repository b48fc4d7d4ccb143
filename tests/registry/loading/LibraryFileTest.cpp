// What a tool finds in the model's library without loading it.
#include <cxxabi.h>
#include <elf.h>
#include <gmock/gmock.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

class LibraryFile : public testing::Test {
 protected:
  LibraryFile() {
    std::ostringstream stream;
    stream << std::ifstream(MODEL_LIBRARY, std::ios::binary).rdbuf();
    bytes_ = stream.str();
  }

  Elf64_Shdr section(std::string_view name) const {
    auto const header = at<Elf64_Ehdr>(0);
    auto const names = at<Elf64_Shdr>(header.e_shoff, header.e_shstrndx);
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
      auto const found = at<Elf64_Shdr>(header.e_shoff, i);
      if (name == &bytes_.at(names.sh_offset + found.sh_name)) return found;
    }
    throw std::runtime_error("no such section");
  }

  std::string contents(Elf64_Shdr const& header) const {
    return bytes_.substr(header.sh_offset, header.sh_size);
  }

  std::vector<std::string> exportedSymbols() const {
    Elf64_Shdr const table = section(".dynsym");
    std::string const names = contents(section(".dynstr"));
    std::vector<std::string> symbols;
    for (std::size_t i = 0; i < table.sh_size / sizeof(Elf64_Sym); ++i) {
      auto const symbol = at<Elf64_Sym>(table.sh_offset, i);
      if (symbol.st_shndx == SHN_UNDEF) continue;
      char const* const mangled = &names.at(symbol.st_name);
      char* const readable = abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr);
      symbols.emplace_back(readable ? readable : mangled);
      std::free(readable);
    }
    return symbols;
  }

 private:
  template <class T>
  T at(std::size_t offset, std::size_t index = 0) const {
    T value;
    std::memcpy(&value, &bytes_.at(offset + index * sizeof(T)), sizeof(T));
    return value;
  }

  std::string bytes_;
};

std::string const relay = "Ip::Helper::DhcpRelay::";
std::string const legacy = "Ip::Dhcp::Relay::";

TEST_F(LibraryFile, ListsItsTypesInASection) {
#if defined(__clang__)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "clang's AddressSanitizer pads the section";
#endif
#endif
  std::pair<std::size_t, std::string> const names[] = {
      {0, relay + "ClientContext"},
      {64, relay + "CrossVrfClientBinding"},
      {109, relay + "Status"},
      {160, relay + "IntfStatus"},
      {194, relay + "Config"},
      {224, relay + "IntfConfig"},
      {288, relay + "CounterConfig"},
      {352, relay + "IntfCounterConfig"},
      {416, relay + "SmartRelayEnabled"},
      {480, relay + "BootpOption"},
      {544, relay + "VrfHostnamePair"},
      {608, relay + "VrfIpPair"},
      {641, legacy + "Config"},
      {665, legacy + "IntfConfig"},
  };
  std::string expected(693, '\0');
  for (auto const& [offset, name] : names) expected.replace(offset, name.size(), name);

  Elf64_Shdr const header = section(".zel.type");
  EXPECT_EQ(contents(header), expected);
  EXPECT_EQ(header.sh_type, SHT_PROGBITS);
  EXPECT_EQ(header.sh_flags, SHF_WRITE | SHF_ALLOC);
  EXPECT_EQ(header.sh_addralign, 32);
}

TEST_F(LibraryFile, ExportsTheModelAndItsAccessors) {
  std::pair<std::string, std::string> const entities[] = {
      {relay + "IntfCounterConfig", relay + "intfCounterConfigFactory"},
      {relay + "CounterConfig", relay + "counterConfigFactory"},
      {relay + "IntfConfig", relay + "intfConfigFactory"},
      {relay + "Config", relay + "configFactory"},
      {relay + "IntfStatus", relay + "intfStatusFactory"},
      {relay + "Status", relay + "statusFactory"},
      {relay + "CrossVrfClientBinding", relay + "crossVrfClientBindingFactory"},
      {relay + "ClientContext", relay + "clientContextFactory"},
      {legacy + "IntfConfig", legacy + "intfConfigFactory"},
      {legacy + "Config", legacy + "configFactory"},
  };
  std::vector<std::string> const symbols = exportedSymbols();
  for (auto const& [entity, factory] : entities) {
    EXPECT_THAT(symbols, Contains(StartsWith(factory + "(")));
    EXPECT_THAT(symbols, Contains(entity + "::_fwkType()"));
    for (char const* nested : {"", "::NotifieeConst", "::Notifiee"}) {
      EXPECT_THAT(symbols, Contains("vtable for " + entity + nested));
    }
  }
  for (char const* accessor : {"VrfIpPair::_fwkType()", "VrfHostnamePair::_fwkType()",
                               "_fwkType_BootpOption()", "_fwkType_SmartRelayEnabled()"}) {
    EXPECT_THAT(symbols, Contains(relay + accessor));
  }
}

TEST_F(LibraryFile, HidesTypeObjectsWrappersAndRegistration) {
  for (std::string const& symbol : exportedSymbols()) {
    for (char const* internal : {"_Type", "EntityType<", "ValueType<", "EnumType<", "GenericIf_",
                                 "Wrapper<", "Announcer<", "zelInit", "staticInit", "typeNames"}) {
      EXPECT_THAT(symbol, testing::Not(HasSubstr(internal)));
    }
  }
}

}  // namespace
