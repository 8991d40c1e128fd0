# The standard input of stdin_filter: the 260,000 sensor lines stdin_fields
# reads, made by its script.
import os
import runpy

runpy.run_path(os.path.join(os.path.dirname(os.path.abspath(__file__)), "stdin_fields.input.py"))
