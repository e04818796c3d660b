/* SPDX-License-Identifier: MIT */
/*
 * libvelorin: Velorin's conversions for other programs.
 *
 * Right-to-left subtitles (Persian, Arabic) written for each kind of screen: old TVs and set-top
 * boxes that neither join letters nor put right-to-left text in order ("tv"), players that do
 * both but start every line left to right ("player", "traditional"), and editors ("plain").
 * The same conversions as the command line `velorin`, byte for byte:
 *
 *   velorin_convert_line  one line of text, as `velorin text` converts each line
 *   velorin_convert       a whole subtitle file's bytes, as `velorin convert` writes them
 *   velorin_unconvert     a converted file's bytes back into ordinary text (`velorin unconvert`)
 *   velorin_detect        how a file's text was converted (`velorin detect`)
 *
 * Options are the command line's own names, given as strings (NULL: the command line's
 * default), in a struct that says its own size, so that later versions can add fields without
 * breaking programs built against this header: always call velorin_options_init first.
 *
 * Every result and every error is allocated by the library and released with velorin_free.
 * Failures never cross as exceptions: each call returns a status and, when asked for, an error
 * that names the kind of failure and says what went wrong in English.
 *
 * The library keeps no global state: any number of threads may call it at once.
 */
#ifndef VELORIN_H
#define VELORIN_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define VELORIN_EXPORT __attribute__((visibility("default")))
#else
#define VELORIN_EXPORT
#endif

/* The version of this interface: the major number changes only when a program built against an
 * older header could no longer run against the library. */
#define VELORIN_API_VERSION_MAJOR 1
#define VELORIN_API_VERSION_MINOR 0

/* What a call returns. */
typedef enum velorin_status {
  VELORIN_OK = 0,
  VELORIN_ERROR_OPTIONS = 1, /* an option name the conversion does not know, or a bad pointer */
  VELORIN_ERROR_CONTENT = 2, /* the input cannot be converted as asked: error->kind says why */
  VELORIN_ERROR_MEMORY = 3,  /* out of memory */
  VELORIN_ERROR_INTERNAL = 4 /* a fault of the library: please report it */
} velorin_status;

/* The options of a call. Fields set to NULL (or 0) take the command line's default. */
typedef struct velorin_options {
  size_t size;          /* sizeof(velorin_options) of the caller's header: velorin_options_init */
  const char* target;   /* "tv" (default) and the other targets of `velorin convert --for` */
  const char* mode;     /* the finer form of tv: "full" (default), "shape", "reverse" */
  const char* encoding; /* output: "utf16", "utf8-bom", "utf8", "cp1256"; NULL: the default */
  const char* letters;  /* `--letters`: "persian", "arabic", ... */
  const char* digits;   /* `--digits`: "arabic-indic", "persian", "keep" */
  const char* lam_alef; /* `--lam-alef`: "separate", "ligature" */
  const char* from;     /* velorin_unconvert: the mode to assume; NULL: as detected */
  int keep_digits;      /* velorin_unconvert: keep Eastern digits as they are */
  int force;            /* convert text that already is converted; turn back text that is not */
} velorin_options;

/* An error: the kind of failure as the command line's report names it ("already-converted",
 * "no-cue", "options", ...) and the message, both NUL-terminated. One block: velorin_free(error)
 * releases it all. */
typedef struct velorin_error {
  velorin_status status;
  const char* kind;
  const char* message;
  size_t position; /* a byte or character position where the failure has one, else 0 */
} velorin_error;

/* How a file's text was converted, as `velorin detect` tells it. One block, velorin_free. */
typedef struct velorin_detection {
  int converted;       /* 1: the text is converted (mode and options below), 0: ordinary */
  const char* mode;    /* "full", "shape", "reverse", or "" when not converted */
  const char* letters; /* the device options found ("none" for Hebrew) */
  const char* digits;
  const char* lam_alef;
  const char* encoding;   /* the source's encoding as read ("UTF-8 with mark", ...) */
  size_t arabic_lines;    /* text lines holding Arabic-script letters */
  size_t converted_lines; /* of those, lines holding a presentation form */
} velorin_detection;

/* Sets every field of `options` to its default and its size to sizeof(velorin_options). */
VELORIN_EXPORT void velorin_options_init(velorin_options* options);

/* One line of text (UTF-8, no line break needed) converted as `velorin text` converts a line;
 * the result is UTF-8 without a mark, NUL-terminated, its length in *out_size. */
VELORIN_EXPORT velorin_status velorin_convert_line(const char* text, size_t size,
                                                   const velorin_options* options, char** out,
                                                   size_t* out_size, velorin_error** error);

/* A subtitle file's bytes converted as `velorin convert` writes them (in the encoding the
 * options choose, with its mark). `name` is used in messages only; it may be NULL. */
VELORIN_EXPORT velorin_status velorin_convert(const void* bytes, size_t size,
                                              const velorin_options* options, const char* name,
                                              void** out, size_t* out_size, velorin_error** error);

/* A converted file's bytes turned back into ordinary text as `velorin unconvert` writes them. */
VELORIN_EXPORT velorin_status velorin_unconvert(const void* bytes, size_t size,
                                                const velorin_options* options, const char* name,
                                                void** out, size_t* out_size,
                                                velorin_error** error);

/* How a file's bytes were converted. */
VELORIN_EXPORT velorin_status velorin_detect(const void* bytes, size_t size, const char* name,
                                             velorin_detection** out, velorin_error** error);

/* Releases anything the library returned (results, errors, detections); NULL is ignored. */
VELORIN_EXPORT void velorin_free(void* pointer);

/* The library's version ("1.2.0") and the Unicode version of its tables ("6.1.0"). */
VELORIN_EXPORT const char* velorin_version(void);
VELORIN_EXPORT const char* velorin_unicode_version(void);

#ifdef __cplusplus
}
#endif

#endif /* VELORIN_H */
