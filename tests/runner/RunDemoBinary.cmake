# Runs the demo build of the desktop entry point as a user would and checks exit codes,
# messages and the files a script asks for. -DDEMO=binary -DRUN_DIR=folder (with assets/).

function(run_demo expected_code)
  execute_process(COMMAND ${DEMO} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code STREQUAL "${expected_code}")
    message(FATAL_ERROR "${DEMO} ${ARGN}: exit ${code}, expected ${expected_code}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_text text needle what)
  string(FIND "${text}" "${needle}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what} lacks '${needle}':\n${text}")
  endif()
endfunction()

file(REMOVE_RECURSE ${RUN_DIR}/data ${RUN_DIR}/out)
file(MAKE_DIRECTORY ${RUN_DIR}/out)
set(common --headless --size 640x360 --assets ${RUN_DIR}/assets --data-dir ${RUN_DIR}/data)

file(WRITE ${RUN_DIR}/good.txt "# a tap, a trip to the background, the pictures\n2 down 30 40\n3 up 30 40\n5 background\n8 foreground\n10 shot ${RUN_DIR}/out/shot.png\n10 dump ${RUN_DIR}/out/dump.json\n")
run_demo(0 ${common} --script ${RUN_DIR}/good.txt --trace ${RUN_DIR}/out/trace.jsonl --seed 3)
foreach(file shot.png dump.json trace.jsonl)
  if(NOT EXISTS ${RUN_DIR}/out/${file})
    message(FATAL_ERROR "the scripted run wrote no ${file}")
  endif()
endforeach()
file(READ ${RUN_DIR}/out/trace.jsonl trace)
expect_text("${trace}" [[{"f":0,"ev":"app","op":"launch"}]] "trace")
expect_text("${trace}" [[{"f":2,"ev":"log","text":"demo touch began at (30, 40)"}]] "trace")
expect_text("${trace}" [[{"f":5,"ev":"director","op":"stopAnimation"}]] "trace")
expect_text("${trace}" [[{"f":8,"ev":"app","op":"foreground"}]] "trace")
file(READ ${RUN_DIR}/out/dump.json dump)
expect_text("${dump}" [[{"type":"Scene","name":"DemoScene"]] "dump")

run_demo(0 ${common} --frames 5)

file(WRITE ${RUN_DIR}/bad.txt "0 back\n\n3 jump\n")
run_demo(2 ${common} --script ${RUN_DIR}/bad.txt)
expect_text("${err}" "script ${RUN_DIR}/bad.txt:3: unknown command 'jump'" "stderr")

run_demo(2 --bogus)
expect_text("${err}" "unknown option '--bogus'" "stderr")
expect_text("${err}" "usage: sketch-hoops" "stderr")
run_demo(2 --headless --size 12)
expect_text("${err}" "bad value '12' for --size" "stderr")

run_demo(0 --version)
expect_text("${out}" "sketch-hoops " "stdout")
run_demo(0 --help)
expect_text("${out}" "--script FILE" "stdout")
