/* SPDX-License-Identifier: MIT */
/* The Python module's native half: each function takes the options as the command line names
 * them (None: the default), calls libvelorin with the interpreter's lock released, and turns a
 * failure into velorin.VelorinError carrying its kind. velorin/__init__.py gives them their
 * keyword arguments and types. */
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "velorin.h"

/* Wraps the library's calls as Python functions: the converting ones parse the argument tuple, run
   the call without the interpreter's lock, copy the result into Python objects, then free the
   library's block. Both file conversions go through file_bytes and differ only in the function
   handed to it. A status other than VELORIN_OK goes to raise, which needs error_type;
   PyInit__native sets that pointer before Python can call into the module. */
static PyObject* error_type = NULL;

/* Raises VelorinError(message) with .kind and .position, and releases the error. */
static PyObject* raise(velorin_status status, velorin_error* error) {
  const char* kind = error != NULL ? error->kind : (status == VELORIN_ERROR_MEMORY ? "memory" : "internal");
  const char* message = error != NULL ? error->message : "The conversion failed";
  /* Running out of memory becomes Python's MemoryError, not a VelorinError. */
  if (status == VELORIN_ERROR_MEMORY) {
    velorin_free(error);
    return PyErr_NoMemory();
  }
  PyObject* exception = PyObject_CallFunction(error_type, "s", message);
  if (exception != NULL) {
    PyObject* kind_text = PyUnicode_FromString(kind);
    PyObject* position = PyLong_FromSize_t(error != NULL ? error->position : 0);
    /* When either value could not be made, the failed call has already set a Python exception, and
       that one reaches the caller. */
    if (kind_text != NULL && position != NULL) {
      PyObject_SetAttrString(exception, "kind", kind_text);
      PyObject_SetAttrString(exception, "position", position);
      PyErr_SetObject(error_type, exception);
    }
    Py_XDECREF(kind_text);
    Py_XDECREF(position);
    Py_DECREF(exception);
  }
  /* Released last, because kind and message point into this block; it may be NULL, which
     velorin_free ignores. */
  velorin_free(error);
  return NULL;
}

/* The options tuple of velorin/__init__.py: target, mode, encoding, letters, digits, lam_alef,
 * from, then the flags keep_digits and force. */
#define OPTIONS_FORMAT "(zzzzzzzpp)"
/* The order must match OPTIONS_FORMAT: seven z units fill the strings, None giving NULL, and two p
   units store an object's truth as 0 or 1. The size field is not parsed; velorin_options_init has
   set it. */
#define OPTIONS_FIELDS(o)                                                                     \
  &(o).target, &(o).mode, &(o).encoding, &(o).letters, &(o).digits, &(o).lam_alef, &(o).from, \
      &(o).keep_digits, &(o).force

static PyObject* convert_line(PyObject* self, PyObject* args) {
  (void)self;
  const char* text;
  Py_ssize_t size;
  velorin_options options;
  velorin_options_init(&options);
  if (!PyArg_ParseTuple(args, "s#" OPTIONS_FORMAT, &text, &size, OPTIONS_FIELDS(options))) {
    return NULL;
  }
  char* out = NULL;
  size_t out_size = 0;
  velorin_error* error = NULL;
  velorin_status status;
  /* The text and option strings belong to objects that args holds, so they stay valid while other
     threads run. No Python object may be touched until the lock is back. */
  Py_BEGIN_ALLOW_THREADS
  status = velorin_convert_line(text, (size_t)size, &options, &out, &out_size, &error);
  Py_END_ALLOW_THREADS
  if (status != VELORIN_OK) return raise(status, error);
  /* With surrogatepass, encoded lone surrogates decode instead of raising. If decoding still
     fails, result is NULL and out is freed all the same. */
  PyObject* result = PyUnicode_DecodeUTF8(out, (Py_ssize_t)out_size, "surrogatepass");
  velorin_free(out);
  return result;
}

typedef velorin_status (*file_call)(const void*, size_t, const velorin_options*, const char*,
                                    void**, size_t*, velorin_error**);

static PyObject* file_bytes(PyObject* args, file_call call) {
  Py_buffer data;
  const char* name = NULL;
  velorin_options options;
  velorin_options_init(&options);
  /* The y* unit holds the caller's buffer, so a bytearray cannot be resized during the call. Once
     parsing succeeds, the buffer must be released whatever the status. */
  if (!PyArg_ParseTuple(args, "y*" OPTIONS_FORMAT "z", &data, OPTIONS_FIELDS(options), &name)) {
    return NULL;
  }
  void* out = NULL;
  size_t out_size = 0;
  velorin_error* error = NULL;
  velorin_status status;
  Py_BEGIN_ALLOW_THREADS
  status = call(data.buf, (size_t)data.len, &options, name, &out, &out_size, &error);
  Py_END_ALLOW_THREADS
  PyBuffer_Release(&data);
  if (status != VELORIN_OK) return raise(status, error);
  PyObject* result = PyBytes_FromStringAndSize((const char*)out, (Py_ssize_t)out_size);
  velorin_free(out);
  return result;
}

static PyObject* convert(PyObject* self, PyObject* args) {
  (void)self;
  return file_bytes(args, velorin_convert);
}

static PyObject* unconvert(PyObject* self, PyObject* args) {
  (void)self;
  return file_bytes(args, velorin_unconvert);
}

static PyObject* detect(PyObject* self, PyObject* args) {
  (void)self;
  Py_buffer data;
  const char* name = NULL;
  if (!PyArg_ParseTuple(args, "y*z", &data, &name)) return NULL;
  velorin_detection* found = NULL;
  velorin_error* error = NULL;
  velorin_status status;
  Py_BEGIN_ALLOW_THREADS
  status = velorin_detect(data.buf, (size_t)data.len, name, &found, &error);
  Py_END_ALLOW_THREADS
  PyBuffer_Release(&data);
  if (status != VELORIN_OK) return raise(status, error);
  /* O takes its own reference and the s units copy their strings, so found can be freed
     afterwards. The tuple has eight items: a flag, five strings and two counts. */
  PyObject* result = Py_BuildValue("(Osssssnn)", found->converted ? Py_True : Py_False,
                                   found->mode, found->letters, found->digits, found->lam_alef,
                                   found->encoding, (Py_ssize_t)found->arabic_lines,
                                   (Py_ssize_t)found->converted_lines);
  velorin_free(found);
  return result;
}

static PyObject* versions(PyObject* self, PyObject* args) {
  (void)self;
  (void)args;
  return Py_BuildValue("(ss)", velorin_version(), velorin_unicode_version());
}

static PyMethodDef methods[] = {
    {"convert_line", convert_line, METH_VARARGS, "One line converted as `velorin text` does."},
    {"convert", convert, METH_VARARGS, "A subtitle file's bytes converted."},
    {"unconvert", unconvert, METH_VARARGS, "A converted file's bytes turned back."},
    {"detect", detect, METH_VARARGS, "How a file's bytes were converted."},
    {"versions", versions, METH_NOARGS, "The library's version and its Unicode version."},
    {NULL, NULL, 0, NULL}};

/* The -1 says that the module keeps its state in globals, here error_type. */
static struct PyModuleDef module = {PyModuleDef_HEAD_INIT, "velorin._native", NULL, -1, methods,
                                    NULL, NULL, NULL, NULL};

PyMODINIT_FUNC PyInit__native(void) {
  PyObject* m = PyModule_Create(&module);
  if (m == NULL) return NULL;
  error_type = PyErr_NewExceptionWithDoc(
      "velorin.VelorinError",
      "A conversion that cannot be done: .kind names the failure (as the command line's report "
      "does), .position is where it has one.",
      PyExc_ValueError, NULL);
  /* PyModule_AddObjectRef takes its own reference, so error_type stays valid for raise even if
     Python code deletes the module's attribute. */
  if (error_type == NULL || PyModule_AddObjectRef(m, "VelorinError", error_type) < 0) {
    Py_DECREF(m);
    return NULL;
  }
  return m;
}
