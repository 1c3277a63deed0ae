/*
 * Checks a tile library module on Linux, both as a file before loading and as an address after
 * loading, using the ELF headers. moduleFileProblem returns a readable reason or an empty text;
 * isModuleCode searches every loaded module's segments. Elsewhere both checks pass
 * unconditionally.
 */
#include "moduleformat.h"

#include <QFile>
#include <cstring>

#if defined(__linux__)
#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#endif

namespace jadeleaf {

#if defined(__linux__)

namespace {

template <typename T> bool readAt(QFile &file, qint64 offset, T &out)
{
    // Fails both on a seek error and on a short read.
    return file.seek(offset) &&
           file.read(reinterpret_cast<char *>(&out), sizeof out) == qint64(sizeof out);
}

// [offset, offset + length) lies inside a file of `size` bytes, without overflow.
bool inside(quint64 offset, quint64 length, quint64 size)
{
    // Written as a subtraction so that no sum can overflow: offset 10, length 5, size 12 fails
    // since 5 > 12 - 10.
    return offset <= size && length <= size - offset;
}

// The machine this program runs on, as its own executable names it.
int ownMachine()
{
    QFile self(QStringLiteral("/proc/self/exe"));
    ElfW(Ehdr) header{};
    if (!self.open(QIODevice::ReadOnly) || !readAt(self, 0, header))
        return EM_NONE;
    return header.e_machine;
}

} // namespace

QString moduleFileProblem(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const quint64 size = quint64(file.size());
    ElfW(Ehdr) header{};
    if (!readAt(file, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return QStringLiteral("not a shared object");
    const int nativeClass = sizeof(void *) == 8 ? ELFCLASS64 : ELFCLASS32;
    const int nativeData = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? ELFDATA2LSB : ELFDATA2MSB;
    // Class, byte order, type ET_DYN and machine must all match this process, or the loader could
    // not map the module here.
    if (header.e_ident[EI_CLASS] != nativeClass || header.e_ident[EI_DATA] != nativeData ||
        header.e_type != ET_DYN || header.e_machine != ownMachine())
        return QStringLiteral("a module for another kind of machine");
    // The loop below reads whole Phdr structures, so a different entry size is refused first.
    if (header.e_phentsize != sizeof(ElfW(Phdr)) ||
        !inside(header.e_phoff, quint64(header.e_phnum) * sizeof(ElfW(Phdr)), size) ||
        (header.e_shoff != 0 &&
         !inside(header.e_shoff, quint64(header.e_shnum) * header.e_shentsize, size)))
        return QStringLiteral("its headers lie beyond its end");
    for (int i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment{};
        if (!readAt(file, qint64(header.e_phoff + i * sizeof segment), segment))
            return QStringLiteral("its headers cannot be read");
        // Only loadable and dynamic segments are checked, since those are the parts the loader
        // reads from the file.
        if ((segment.p_type == PT_LOAD || segment.p_type == PT_DYNAMIC) &&
            !inside(segment.p_offset, segment.p_filesz, size))
            return QStringLiteral("the file is cut short");
    }
    return {};
}

bool isModuleCode(const void *address)
{
    struct Search
    {
        ElfW(Addr) address;
        bool found = false;
        bool executable = false;
    } search{reinterpret_cast<ElfW(Addr)>(address)};
    // A nonzero return from the callback ends the walk at the first module holding the address.
    dl_iterate_phdr(
        [](dl_phdr_info *module, size_t, void *data) {
            auto *s = static_cast<Search *>(data);
            for (int i = 0; i < module->dlpi_phnum; ++i) {
                const ElfW(Phdr) &segment = module->dlpi_phdr[i];
                const ElfW(Addr) start = module->dlpi_addr + segment.p_vaddr;
                // The test uses p_memsz, the segment's size in memory, which may exceed its size
                // in the file.
                if (segment.p_type == PT_LOAD && s->address >= start &&
                    s->address < start + segment.p_memsz) {
                    s->found = true;
                    s->executable = (segment.p_flags & PF_X) != 0;
                    return 1;
                }
            }
            return 0;
        },
        &search);
    // An address found in a non-executable segment counts as no code.
    return search.found && search.executable;
}

#else

// Elsewhere the system's own loader checks are all there is.
QString moduleFileProblem(const QString &)
{
    return {};
}

bool isModuleCode(const void *)
{
    return true;
}

#endif

} // namespace jadeleaf
