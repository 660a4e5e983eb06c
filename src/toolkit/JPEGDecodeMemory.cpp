#include "toolkit/JPEGDecodeMemory.h"

#include <sys/mman.h>

#include <QImage>
#include <cstdint>

#include <jerror.h>

#include "toolkit/MappedImage.h"

namespace {

constexpr std::size_t kHugePage = 2 * 1024 * 1024;
constexpr std::size_t kPage = 4096;

std::size_t RoundUp(std::size_t bytes, std::size_t unit) { return (bytes + unit - 1) / unit * unit; }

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
  const std::size_t kept = FImageHandedOut ? RoundUp(FImageBytes, kPage) : 0;
  if (kept < FSize) munmap(FBase + kept, FSize - kept);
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
  std::size_t bytes = FImageBytes;
  for (const BlockArray* array = FArrays; array; array = array->next)
    bytes += std::size_t(array->blocksPerRow) * array->rowCount * sizeof(JBLOCK);
  // Aligned to a huge page, so that each whole one of them can be one.
  const std::size_t size = RoundUp(bytes, kHugePage);
  void* mapping = mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) FailWith(common, JERR_OUT_OF_MEMORY);
  auto* start = static_cast<unsigned char*>(mapping);
  auto* base = reinterpret_cast<unsigned char*>(RoundUp(reinterpret_cast<std::uintptr_t>(start), kHugePage));
  if (base > start) munmap(start, base - start);
  munmap(base + size, start + kHugePage - base);
  madvise(base, size, MADV_HUGEPAGE);
  FBase = base;
  FSize = size;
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
  return ImageOverMapping(FBase, RoundUp(FImageBytes, kPage), FWidth, FHeight);
}
