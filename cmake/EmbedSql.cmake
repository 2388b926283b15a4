# The schema and the initial code lists, compiled into the data library, so an installed program
# can make a fresh office database without the source tree.
function(broker_embed_sql target)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/generated/data/EmbeddedSql.h)
  file(READ ${PROJECT_SOURCE_DIR}/db/schema.sql SCHEMA_SQL)
  file(READ ${PROJECT_SOURCE_DIR}/db/seed.sql SEED_SQL)
  file(WRITE ${out}.tmp "#pragma once\n// Generated from db/schema.sql and db/seed.sql; do not edit.\n"
    "inline constexpr const char kSchemaSql[] = R\"BROKERSQL(${SCHEMA_SQL})BROKERSQL\";\n"
    "inline constexpr const char kSeedSql[] = R\"BROKERSQL(${SEED_SQL})BROKERSQL\";\n")
  configure_file(${out}.tmp ${out} COPYONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/db/schema.sql ${PROJECT_SOURCE_DIR}/db/seed.sql)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
endfunction()
