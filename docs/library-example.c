/* SPDX-License-Identifier: MIT */
/* libvelorin in a C program: converts a subtitle file for TVs and writes the result to standard
 * output, or says why it cannot.
 *
 *   cc library-example.c $(pkg-config --cflags --libs velorin) -o convert-for-tv
 *   ./convert-for-tv film.srt > film.tv.srt
 */
#include <stdio.h>
#include <stdlib.h>

#include <velorin.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s SUBTITLE\n", argv[0]);
    return 2;
  }
  FILE* file = fopen(argv[1], "rb");
  if (file == NULL) {
    perror(argv[1]);
    return 1;
  }
  char* bytes = NULL;
  size_t size = 0, capacity = 0;
  for (;;) {
    if (size == capacity) {
      capacity = capacity ? 2 * capacity : 65536;
      char* grown = realloc(bytes, capacity);
      if (grown == NULL) {
        fputs("out of memory\n", stderr);
        free(bytes);
        fclose(file);
        return 1;
      }
      bytes = grown;
    }
    const size_t got = fread(bytes + size, 1, capacity - size, file);
    size += got;
    if (got == 0) break;
  }
  fclose(file);

  velorin_options options;
  velorin_options_init(&options); /* always first: it sets the struct's size */
  options.target = "tv";
  options.digits = "persian";

  void* converted = NULL;
  size_t converted_size = 0;
  velorin_error* error = NULL;
  const velorin_status status =
      velorin_convert(bytes, size, &options, argv[1], &converted, &converted_size, &error);
  free(bytes);
  if (status != VELORIN_OK) {
    fprintf(stderr, "%s (%s)\n", error ? error->message : "failed", error ? error->kind : "?");
    velorin_free(error);
    return 1;
  }
  fwrite(converted, 1, converted_size, stdout);
  velorin_free(converted);
  return 0;
}
