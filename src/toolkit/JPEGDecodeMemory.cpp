#include "toolkit/JPEGDecodeMemory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QImage>
#include <QtDebug>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <jerror.h>

#include "toolkit/MappedImage.h"

namespace {

std::size_t RoundUp(std::size_t bytes, std::size_t unit) { return (bytes + unit - 1) / unit * unit; }

std::size_t PageSize() {
  static const std::size_t page = [] {
    const long size = sysconf(_SC_PAGESIZE);
    return size > 0 ? static_cast<std::size_t>(size) : std::size_t{4096};
  }();
  return page;
}

// The kernel's transparent huge page, as it tells it; 0 where it tells none.
std::size_t HugePageSize() {
  static const std::size_t size = [] {
    const int file = open("/sys/kernel/mm/transparent_hugepage/hpage_pmd_size", O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::size_t{0};
    char text[32] = {};
    const ssize_t length = read(file, text, sizeof text - 1);
    close(file);
    return length > 0 ? static_cast<std::size_t>(std::strtoull(text, nullptr, 10)) : std::size_t{0};
  }();
  return size;
}

// Gives back whole pages of the mapping; a refusal is a fault in the arithmetic, said once.
void Unmap(unsigned char* at, std::size_t bytes) {
  if (bytes == 0 || munmap(at, bytes) == 0) return;
  static bool said = false;
  if (!std::exchange(said, true))
    qWarning("decode memory: could not give back %zu bytes: %s", bytes, std::strerror(errno));
}

void FailWith(j_common_ptr info, int code) {
  info->err->msg_code = code;
  info->err->msg_parm.i[0] = 0;  // the "case" that libjpeg's out-of-memory message names
  (*info->err->error_exit)(info);
}

}  // namespace

// Stands in for libjpeg's own virtual block array, which is opaque: the whole array is in memory.
struct JPEGDecodeMemory::BlockArray {
  JBLOCKARRAY rows;
  JDIMENSION blocksPerRow, rowCount;
  BlockArray* next;
};

void JPEGDecodeMemory::Install(jpeg_decompress_struct& info) {
  info.client_data = this;
  FRealizeOthers = info.mem->realize_virt_arrays;
  info.mem->request_virt_barray = RequestBlockArray;
  info.mem->realize_virt_arrays = RealizeArrays;
  info.mem->access_virt_barray = AccessBlockArray;
}

JPEGDecodeMemory::~JPEGDecodeMemory() {
  if (!FBase) return;
  const std::size_t kept = FImageHandedOut ? FKeptBytes : 0;
  Unmap(FBase + kept, FSize - kept);
}

J_COLOR_SPACE JPEGDecodeMemory::OutputColorSpace(QSysInfo::Endian order) {
  // Format_RGB32 is 0xffRRGGBB in the machine's own order.
  return order == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
}

JPEGDecodeMemory::Layout JPEGDecodeMemory::PlanMapping(std::size_t imageBytes, std::size_t arrayBytes,
                                                       std::size_t pageSize, std::size_t hugePageSize) {
  // A huge page serves only memory that fills one (arm64's of 64 KiB pages are 512 MiB), and the
  // kernel's word for it is taken only where it is a whole number of pages and a power of two.
  const bool usable = hugePageSize > pageSize && hugePageSize % pageSize == 0 &&
                      (hugePageSize & (hugePageSize - 1)) == 0 && hugePageSize <= imageBytes + arrayBytes;
  const std::size_t alignment = usable ? hugePageSize : pageSize;
  return {RoundUp(imageBytes, pageSize), RoundUp(imageBytes + arrayBytes, alignment), alignment};
}

jvirt_barray_ptr JPEGDecodeMemory::RequestBlockArray(j_common_ptr info, int pool, boolean, JDIMENSION blocksPerRow,
                                                     JDIMENSION rowCount, JDIMENSION) {
  auto* memory = static_cast<JPEGDecodeMemory*>(info->client_data);
  auto* array = static_cast<BlockArray*>((*info->mem->alloc_small)(info, pool, sizeof(BlockArray)));
  *array = {nullptr, blocksPerRow, rowCount, memory->FArrays};
  memory->FArrays = array;
  return reinterpret_cast<jvirt_barray_ptr>(array);
}

void JPEGDecodeMemory::RealizeArrays(j_common_ptr info) {
  auto* memory = static_cast<JPEGDecodeMemory*>(info->client_data);
  (*memory->FRealizeOthers)(info);
  memory->Map(reinterpret_cast<j_decompress_ptr>(info));
}

JBLOCKARRAY JPEGDecodeMemory::AccessBlockArray(j_common_ptr info, jvirt_barray_ptr handle, JDIMENSION startRow,
                                               JDIMENSION rowCount, boolean) {
  auto* array = reinterpret_cast<BlockArray*>(handle);
  if (startRow + rowCount > array->rowCount || !array->rows) FailWith(info, JERR_BAD_VIRTUAL_ACCESS);
  return array->rows + startRow;
}

// The rows first, then the arrays; a fresh mapping is all zeros, as the arrays must start.
void JPEGDecodeMemory::Map(j_decompress_ptr info) {
  auto* common = reinterpret_cast<j_common_ptr>(info);
  FWidth = static_cast<int>(info->output_width);
  FHeight = static_cast<int>(info->output_height);
  FImageBytes = RoundUp(std::size_t(FWidth) * FHeight * 4, sizeof(JBLOCK));
  std::size_t arrayBytes = 0;
  for (const BlockArray* array = FArrays; array; array = array->next)
    arrayBytes += std::size_t(array->blocksPerRow) * array->rowCount * sizeof(JBLOCK);
  // Aligned to a huge page, so that each whole one of them can be one: mapped with room to spare,
  // and the spare pages before and after given back.
  const Layout layout = PlanMapping(FImageBytes, arrayBytes, PageSize(), HugePageSize());
  void* mapping = mmap(nullptr, layout.mappedBytes + layout.alignment, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) FailWith(common, JERR_OUT_OF_MEMORY);
  auto* start = static_cast<unsigned char*>(mapping);
  auto* base = reinterpret_cast<unsigned char*>(RoundUp(reinterpret_cast<std::uintptr_t>(start), layout.alignment));
  Unmap(start, static_cast<std::size_t>(base - start));
  Unmap(base + layout.mappedBytes, static_cast<std::size_t>(start + layout.alignment - base));
#ifdef MADV_HUGEPAGE
  if (layout.alignment > PageSize()) madvise(base, layout.mappedBytes, MADV_HUGEPAGE);
#endif
  FBase = base;
  FSize = layout.mappedBytes;
  FKeptBytes = layout.keptBytes;
  unsigned char* next = FBase + FImageBytes;
  for (BlockArray* array = FArrays; array; array = array->next) {
    array->rows = static_cast<JBLOCKARRAY>(
        (*common->mem->alloc_small)(common, JPOOL_IMAGE, array->rowCount * sizeof(JBLOCKROW)));
    for (JDIMENSION row = 0; row < array->rowCount; ++row) {
      array->rows[row] = reinterpret_cast<JBLOCKROW>(next);
      next += std::size_t(array->blocksPerRow) * sizeof(JBLOCK);
    }
  }
}

QImage JPEGDecodeMemory::OutputImage() {
  if (!FBase) return {};
  FImageHandedOut = true;
  return ImageOverMapping(FBase, FKeptBytes, FWidth, FHeight);
}
